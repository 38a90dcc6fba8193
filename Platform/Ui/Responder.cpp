/*
 * Routes each question to the user through one process-wide pointer, with a shared
 * DefaultResponder standing in while it is null. A ScriptedResponder installs itself there on
 * construction; each request is recorded under its lock, and a question with no queued answer left
 * goes to its own fallback. A TerminalResponder asks on its streams instead, and has to be
 * installed with SetResponder. Both take the default or cancel when no answer is given.
 */
#include "Platform/Ui/Responder.h"

#include <atomic>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/Window.h"

namespace lk::ui {
namespace {

// The pointer does not own its target: whoever sets a responder keeps it alive until another one,
// or null, has taken its place.
std::atomic<Responder*> g_responder{nullptr};

DefaultResponder& Default() {
    static DefaultResponder* responder = new DefaultResponder;
    return *responder;
}

void Note(const std::string& line) {
    std::fprintf(stderr, "larkspan: %s\n", line.c_str());
}

std::string Utf8(const WString& text) {
    return WideToUtf8(text);
}

constexpr struct {
    int id;
    const char* name;
} kButtons[] = {{IDOK, "OK"},
                {IDCANCEL, "Cancel"},
                {IDABORT, "Abort"},
                {IDRETRY, "Retry"},
                {IDIGNORE, "Ignore"},
                {IDYES, "Yes"},
                {IDNO, "No"},
                {IDCLOSE, "Close"},
                {IDHELP, "Help"},
                {IDTRYAGAIN, "Try Again"},
                {IDCONTINUE, "Continue"}};

}  // namespace

const char* ButtonName(int id) {
    for (const auto& button : kButtons)
        if (button.id == id)
            return button.name;
    return "?";
}

int DefaultResponder::AnswerMessageBox(const MessageBoxRequest& request) {
    Note("message box \"" + Utf8(request.caption) + "\": " + Utf8(request.text) + " -> " +
         ButtonName(request.defaultButton) + " (default)");
    return request.defaultButton;
}

std::optional<WString> DefaultResponder::PickFile(const FileRequest& request) {
    Note("file picker \"" + Utf8(request.title) + "\" -> cancelled (default)");
    return std::nullopt;
}

std::optional<WString> DefaultResponder::PickFolder(const FolderRequest& request,
                                                    const std::function<bool(const WString&)>&) {
    Note("folder picker \"" + Utf8(request.title) + "\" -> cancelled (default)");
    return std::nullopt;
}

UINT DefaultResponder::PickMenuItem(const MenuRequest&) {
    Note("popup menu -> dismissed (default)");
    return 0;
}

void DefaultResponder::ShowHelpPopup(const HelpPopup& popup) {
    Note("help popup " + Utf8(popup.file) + " topic " + std::to_string(popup.topic));
}

void DefaultResponder::DriveDialog(HWND) {}

Responder& CurrentResponder() {
    // The pointer is read once into a local, so a SetResponder(nullptr) on another thread cannot
    // turn it null between the test and the use.
    Responder* responder = g_responder.load();
    return responder ? *responder : Default();
}

void SetResponder(Responder* responder) {
    g_responder.store(responder);
}

ScriptedResponder::ScriptedResponder() : previous_(g_responder.exchange(this)) {}

ScriptedResponder::~ScriptedResponder() {
    // The previous responder is put back only if this one is still installed; one set later by
    // SetResponder stays. The exchange needs a variable it can overwrite on failure, hence the
    // copy of this. Nested scripted responders must be destroyed in reverse order of creation,
    // since previous_ is not updated.
    Responder* self = this;
    g_responder.compare_exchange_strong(self, previous_);
}

void ScriptedResponder::AnswerNextMessageBox(int button) {
    std::lock_guard lock(lock_);
    buttons_.push_back(button);
}

void ScriptedResponder::AnswerNextFile(std::optional<WString> path) {
    std::lock_guard lock(lock_);
    files_.push_back(std::move(path));
}

void ScriptedResponder::AnswerNextFolder(std::optional<WString> folder) {
    std::lock_guard lock(lock_);
    folders_.push_back(std::move(folder));
}

void ScriptedResponder::AnswerNextMenu(UINT command) {
    std::lock_guard lock(lock_);
    menus_.push_back(command);
}

void ScriptedResponder::OnNextDialog(std::function<void(HWND)> script) {
    std::lock_guard lock(lock_);
    dialogScripts_.push_back(std::move(script));
}

// Each getter returns a copy made under the lock, so a test can walk through the list while other
// threads add requests.
#define LK_RECORD_GETTER(name, member)                                    \
    decltype(ScriptedResponder::member) ScriptedResponder::name() const { \
        std::lock_guard lock(lock_);                                      \
        return member;                                                    \
    }
LK_RECORD_GETTER(messageBoxes, messageBoxes_)
LK_RECORD_GETTER(fileRequests, fileRequests_)
LK_RECORD_GETTER(folderRequests, folderRequests_)
LK_RECORD_GETTER(menuRequests, menuRequests_)
LK_RECORD_GETTER(helpPopups, helpPopups_)
LK_RECORD_GETTER(dialogs, dialogs_)
#undef LK_RECORD_GETTER

int ScriptedResponder::AnswerMessageBox(const MessageBoxRequest& request) {
    // The request is recorded even when no answer is queued. A queued button is returned as it is,
    // without a check that request.buttons offers it.
    auto answer = Take(messageBoxes_, request, buttons_);
    return answer ? *answer : fallback_.AnswerMessageBox(request);
}

std::optional<WString> ScriptedResponder::PickFile(const FileRequest& request) {
    // Two optionals are nested here: an empty outer one means that the script is used up, while an
    // outer one holding nothing is a scripted Cancel and does not reach the fallback.
    auto answer = Take(fileRequests_, request, files_);
    return answer ? *answer : fallback_.PickFile(request);
}

std::optional<WString> ScriptedResponder::PickFolder(const FolderRequest& request,
                                                     const std::function<bool(const WString&)>& acceptable) {
    // A scripted folder is not put to `acceptable`, so a test can also return one that the picker
    // would refuse.
    auto answer = Take(folderRequests_, request, folders_);
    return answer ? *answer : fallback_.PickFolder(request, acceptable);
}

UINT ScriptedResponder::PickMenuItem(const MenuRequest& request) {
    auto answer = Take(menuRequests_, request, menus_);
    return answer ? *answer : fallback_.PickMenuItem(request);
}

void ScriptedResponder::ShowHelpPopup(const HelpPopup& popup) {
    std::lock_guard lock(lock_);
    helpPopups_.push_back(popup);
}

void ScriptedResponder::DriveDialog(HWND dialog) {
    WString caption(256, u'\0');
    // GetWindowTextW writes up to 255 characters and a terminator and returns the count, so the
    // resize drops the unused rest; a longer caption is recorded cut.
    caption.resize(static_cast<size_t>(GetWindowTextW(dialog, caption.data(), 256)));
    auto script = Take(dialogs_, caption, dialogScripts_);
    // Take has released the lock by now, so the script may itself cause message boxes or queue
    // more answers; with the lock held, that would deadlock.
    if (script)
        (*script)(dialog);
}

TerminalResponder::TerminalResponder(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

std::optional<std::string> TerminalResponder::Ask(const std::string& question) {
    out_ << question << std::flush;
    std::string line;
    // The end of the input counts as an empty line, which is what lets the asking loops below
    // finish when the input runs out.
    if (!std::getline(in_, line) || line.empty())
        return std::nullopt;
    return line;
}

int TerminalResponder::AnswerMessageBox(const MessageBoxRequest& request) {
    std::string choices;
    for (int id : request.buttons)
        choices += std::string(choices.empty() ? "" : ", ") + ButtonName(id);
    out_ << "[" << Utf8(request.caption) << "] " << Utf8(request.text) << "\n";
    for (;;) {
        auto line = Ask("(" + choices + "; default " + ButtonName(request.defaultButton) + ")> ");
        if (!line)
            return request.defaultButton;
        // Only the buttons offered count: in a Yes/No box "yes" or "6" returns IDYES, while
        // "Cancel" is asked again.
        for (int id : request.buttons)
            if (EqualsNoCase(std::string_view(*line), std::string_view(ButtonName(id))) ||
                *line == std::to_string(id))
                return id;
        out_ << "Please answer one of: " << choices << "\n";
    }
}

std::optional<WString> TerminalResponder::PickFile(const FileRequest& request) {
    auto line = Ask("[" + Utf8(request.title) + "] " + (request.save ? "save as" : "open") +
                    " file (empty: cancel)> ");
    return line ? std::optional<WString>(Utf8ToWide(*line)) : std::nullopt;
}

std::optional<WString> TerminalResponder::PickFolder(const FolderRequest& request,
                                                     const std::function<bool(const WString&)>& acceptable) {
    for (;;) {
        auto line = Ask("[" + Utf8(request.title) + "] folder (empty: cancel)> ");
        if (!line)
            return std::nullopt;
        WString folder = Utf8ToWide(*line);
        // An empty function accepts every folder; a refused one leads to the same question again.
        if (!acceptable || acceptable(folder))
            return folder;
        out_ << "That folder cannot be chosen here.\n";
    }
}

UINT TerminalResponder::PickMenuItem(const MenuRequest& request) {
    for (const MenuItem& item : request.items)
        if (!item.separator)
            out_ << "  " << item.id << "  " << Utf8(item.text) << (item.grayed ? " (unavailable)" : "")
                 << "\n";
    auto line = Ask("command (empty: none)> ");
    if (!line)
        return 0;
    // The answer is compared as text, so "05" does not choose command 5. Grayed and unknown
    // commands give 0 at once, without a second question as in the message box.
    for (const MenuItem& item : request.items)
        if (!item.grayed && !item.separator && *line == std::to_string(item.id))
            return item.id;
    return 0;
}

void TerminalResponder::ShowHelpPopup(const HelpPopup& popup) {
    out_ << "[help] " << Utf8(popup.file) << " topic " << popup.topic << (popup.text.empty() ? "" : ": ")
         << Utf8(popup.text) << "\n";
}

void TerminalResponder::DriveDialog(HWND dialog) {
    driver::Console(dialog, in_, out_);
}

}  // namespace lk::ui
