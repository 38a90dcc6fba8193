// Whatever asks the person in front of the screen: message boxes, file and folder pickers,
// popup menus, help popups and modal dialogs go to the process's responder. Tests script the
// answers with ScriptedResponder and read what was asked; the host program answers from its
// command line or asks on the terminal (TerminalResponder). Without a responder of its own the
// process takes the default answer (the default button, no file, no menu command) and writes a
// line to standard error.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Ui/Handles.h"

namespace lk::ui {

struct MessageBoxRequest {
    HWND owner;
    WString text;
    WString caption;
    UINT style = 0;
    // The button ids the box offers (IDOK, IDCANCEL, ...) and the one that is the default.
    std::vector<int> buttons;
    int defaultButton = 0;
};

struct FileRequest {
    HWND owner;
    bool save = false;
    WString title;
    std::vector<std::pair<WString, WString>> filters;  // display text, patterns
    DWORD filterIndex = 0;
    WString initialFolder;
    WString initialFile;
    DWORD flags = 0;
    WString defaultExtension;
};

struct FolderRequest {
    HWND owner;
    WString title;
    UINT flags = 0;
    WString startFolder;  // what the caller selected on BFFM_INITIALIZED
};

struct MenuItem {
    UINT id = 0;
    WString text;
    bool grayed = false;
    bool checked = false;
    bool separator = false;
    bool popup = false;
};

struct MenuRequest {
    HWND owner;
    std::vector<MenuItem> items;
    POINT at;
    UINT flags = 0;
};

struct HelpPopup {
    HWND owner;
    WString file;
    UINT topic = 0;
    WString text;
    POINT at;
    COLORREF foreground = 0;
    COLORREF background = 0;
    RECT margins;
    WString font;
};

class Responder {
  public:
    virtual ~Responder() = default;
    // One of request.buttons.
    virtual int AnswerMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing for Cancel.
    virtual std::optional<WString> PickFile(const FileRequest& request) = 0;
    // The chosen folder, or nothing for Cancel. `acceptable` tells whether the picker would let
    // OK be pressed for a folder (its caller may refuse some, as a CD-ROM drive).
    virtual std::optional<WString> PickFolder(const FolderRequest& request,
                                              const std::function<bool(const WString&)>& acceptable) = 0;
    // The command of an enabled item, or 0 for none.
    virtual UINT PickMenuItem(const MenuRequest& request) = 0;
    virtual void ShowHelpPopup(const HelpPopup& popup) = 0;
    // A modal dialog is open and initialised: act on it as the person would.
    virtual void DriveDialog(HWND dialog) = 0;
};

// The default answers, each with a line on standard error.
class DefaultResponder : public Responder {
  public:
    int AnswerMessageBox(const MessageBoxRequest& request) override;
    std::optional<WString> PickFile(const FileRequest& request) override;
    std::optional<WString> PickFolder(const FolderRequest& request,
                                      const std::function<bool(const WString&)>& acceptable) override;
    UINT PickMenuItem(const MenuRequest& request) override;
    void ShowHelpPopup(const HelpPopup& popup) override;
    void DriveDialog(HWND dialog) override;
};

// The responder in use (the default one while none is set); SetResponder(nullptr) goes back to
// the default.
Responder& CurrentResponder();
void SetResponder(Responder* responder);

// Answers from a script, in order per kind, and a record of every request. A request whose
// script is used up gets the default answer. While it lives it is the process's responder.
class ScriptedResponder : public Responder {
  public:
    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    void AnswerNextMessageBox(int button);
    void AnswerNextFile(std::optional<WString> path);
    void AnswerNextFolder(std::optional<WString> folder);
    void AnswerNextMenu(UINT command);
    void OnNextDialog(std::function<void(HWND)> script);

    std::vector<MessageBoxRequest> messageBoxes() const;
    std::vector<FileRequest> fileRequests() const;
    std::vector<FolderRequest> folderRequests() const;
    std::vector<MenuRequest> menuRequests() const;
    std::vector<HelpPopup> helpPopups() const;
    // The captions of the modal dialogs that opened.
    std::vector<WString> dialogs() const;

    int AnswerMessageBox(const MessageBoxRequest& request) override;
    std::optional<WString> PickFile(const FileRequest& request) override;
    std::optional<WString> PickFolder(const FolderRequest& request,
                                      const std::function<bool(const WString&)>& acceptable) override;
    UINT PickMenuItem(const MenuRequest& request) override;
    void ShowHelpPopup(const HelpPopup& popup) override;
    void DriveDialog(HWND dialog) override;

  private:
    // Records the request and takes the next scripted answer of its kind, if any.
    template <typename Request, typename Answer>
    std::optional<Answer> Take(std::vector<Request>& records, const Request& request,
                               std::deque<Answer>& answers) {
        std::lock_guard lock(lock_);
        records.push_back(request);
        if (answers.empty())
            return std::nullopt;
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    mutable std::mutex lock_;
    DefaultResponder fallback_;
    Responder* previous_;
    std::deque<int> buttons_;
    std::deque<std::optional<WString>> files_;
    std::deque<std::optional<WString>> folders_;
    std::deque<UINT> menus_;
    std::deque<std::function<void(HWND)>> dialogScripts_;
    std::vector<MessageBoxRequest> messageBoxes_;
    std::vector<FileRequest> fileRequests_;
    std::vector<FolderRequest> folderRequests_;
    std::vector<MenuRequest> menuRequests_;
    std::vector<HelpPopup> helpPopups_;
    std::vector<WString> dialogs_;
};

// Asks on a terminal: shows each request on `out` and reads the answer as a line from `in`
// (a button's name or number, a path, a menu command); an empty line or the end of the input
// takes the default.
class TerminalResponder : public Responder {
  public:
    TerminalResponder(std::istream& in, std::ostream& out);
    int AnswerMessageBox(const MessageBoxRequest& request) override;
    std::optional<WString> PickFile(const FileRequest& request) override;
    std::optional<WString> PickFolder(const FolderRequest& request,
                                      const std::function<bool(const WString&)>& acceptable) override;
    UINT PickMenuItem(const MenuRequest& request) override;
    void ShowHelpPopup(const HelpPopup& popup) override;
    void DriveDialog(HWND dialog) override;

  private:
    std::optional<std::string> Ask(const std::string& question);
    std::istream& in_;
    std::ostream& out_;
};

// The name of a message box button ("OK", "Cancel", "Yes", ...).
const char* ButtonName(int id);

}  // namespace lk::ui
