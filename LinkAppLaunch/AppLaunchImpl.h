// The class layers of the application launch link: CAppLaunchLinkUtil, the abstract base with
// the log, the transfer's counters and the operations that need no settings (key paths, command
// forms of paths, the start of a process), and CAppLaunchLinkImpl, which keeps the one
// destination "App Launch" with its settings, reads and writes them, and starts the program.
// The link object (AppLaunchBase.h) and both pages build on CAppLaunchLinkImpl.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/LinkItem.h"
#include "LinkSupport/LinkLog.h"
#include "LinkSupport/SingleItemImpl.h"
#include "Platform/Registry/Registry.h"

// The destination and the settings that say which program to start and how.
struct AppLaunchItem : LinkItem {
    std::string AppPath;
    std::string AppArgs;
    bool UseJobFile = false;
    bool EnableAdvancedUI = false;
    bool LaunchEveryImage = true;
    bool GenerateMetaData = false;  // stored and edited only
    bool AppendJobStatus = false;   // stored and edited only
};

// A path as it goes on the program's command line: its short form (on this volume the long one),
// in double quotes when the short form could not be had or it holds a blank.
struct CommandPath {
    std::string path;
    bool quoted = false;  // the short form could not be had

    std::string Text() const;
};

// Whether the job-status text holds the marker after its first character.
bool HasJobMarker(std::string_view status, std::string_view marker);

class CAppLaunchLinkUtil : public LinkItemsUtil {
  public:
    // The destination key the host's job names (profile + "\" + name), when it holds a program.
    static HRESULT GetTransferDestinationKeyPath(IUnknown* host, std::string& path);
    // The folder part in its short form and the last component as it is.
    static CommandPath MakeShortCommandPath(const std::string& path);

    // Starts the command line without an application name; logs the outcome.
    HRESULT CreateProcessWithLog(const std::string& commandLine, DWORD wait);
    // One line in the current transfer's log (nothing without a log).
    void WriteLog(std::string_view text);

  protected:
    CLinkLog* log_ = nullptr;  // set by the link object; the pages have none
    std::string logPath_;
    ULONG documents_ = 0;
    ULONG failed_ = 0;
};

class CAppLaunchLinkImpl : public SingleItemImpl<CAppLaunchLinkUtil, AppLaunchItem> {
  public:
    static constexpr ULONG LinkType = LinkTypeAppLaunch | LinkTypeConfigurable;

    // BuildLinkItems, then ReadSettings.
    HRESULT LoadSettings(HKEY key);
    // The key's settings into the entry: E_FAIL for a key that is not the global one and holds
    // no program path string.
    HRESULT ReadSettings(HKEY key);
    // The seven values of the entry, in their order.
    HRESULT SaveSettings(HKEY key) const;

    HRESULT LoadLinkItemsFromKey(HKEY key) { return LoadSettings(key); }
    // The global key's default value "Global", written whenever GetFirstLink opens it.
    void MarkLinkKey(HKEY key);

    // The program's own icon, else this module's.
    HRESULT GetLinkItemPicture(size_t index, IPicture** picture) const;

    // One start of the program with the documents (their command forms) and the job status.
    HRESULT Launch(size_t index, const std::vector<CommandPath>& documents, const std::string& status);
    // Logs the command line, and one that is too long with a warning; starts it.
    HRESULT RunCommandLine(const std::string& head, const std::vector<std::string>& documents,
                           const std::string& tail);
    bool CreateJobFileName(std::string& path);
    bool WriteJobFile(const std::string& path, const std::vector<CommandPath>& documents);

  protected:
    AppLaunchItem DestinationItem() const override;
};
