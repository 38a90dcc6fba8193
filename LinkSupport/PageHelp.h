// The help of a property page: F1 (and the page's Help) opens the page's help topic; help asked
// for one control shows that control's context-help popup. A page keeps one object and calls
// it from TranslateAccelerator, WM_HELP and IPropertyPage::Help.
#pragma once

#include <span>
#include <string>

#include "Platform/Ui/Messages.h"

class CPageHelp {
  public:
    struct Topic {
        int controlId;
        UINT topicId;
    };

    // The page's help file and anchor (OpenHelpTopic), its help folder and its table of popup
    // topics (ShowContextHelpPopup); the table must outlive the object.
    CPageHelp(std::string helpFile, std::string anchor, std::string helpFolder,
              std::span<const Topic> topics);

    // Notes a key-down of F1, then hands keyboard and mouse messages to the page's dialog
    // handling: S_OK when it took the message, else S_FALSE.
    HRESULT TranslateAccelerator(HWND page, MSG* message);

    // WM_HELP: after F1 the page's topic, else the popup of the control the request names (a
    // control without a topic gets no help).
    void OnHelp(const HELPINFO* request);

    // Opens the page's help topic.
    void OpenTopic() const;

  private:
    std::string helpFile_;
    std::string anchor_;
    std::string helpFolder_;
    std::span<const Topic> topics_;
    bool f1_ = false;
};
