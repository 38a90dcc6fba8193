/*
 * Carries out one shell request in two stages: it first turns the path lists into native sources
 * and matching targets, then handles the pairs in order until one fails. Moves and copies go
 * through Item, which calls Merge when a folder meets a folder, and Merge calls Item again for
 * each entry. Lookup results found while preparing are kept in the Operation and used up by the
 * first Item. Questions and error reports reach the process-wide prompt through Ask, while a "yes
 * to all" lasts for one call.
 */
#include "Platform/Files/ShellFileOperation.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Files/Detail.h"
#include "Platform/Files/Paths.h"

namespace fs = std::filesystem;
using namespace lk::detail;

namespace lk {
namespace {

// Guards g_prompt, which any thread may replace while another thread's operation is asking.
std::mutex g_promptMutex;
FileOperationPrompt g_prompt;

// Puts a question to the connected prompt, or logs it to stderr and answers Yes when there is
// none. The native path is turned back into a Windows path first, as the prompt expects.
FileOperationAnswer Ask(FileOperationQuestion question, const fs::path& native, DWORD error) {
    FileOperationPrompt prompt;
    {
        // The prompt is copied under the lock and called after it is released. Called under the
        // lock, a prompt that itself called SetFileOperationPrompt would deadlock, and one slow
        // answer would block other threads.
        std::lock_guard lock(g_promptMutex);
        prompt = g_prompt;
    }
    std::string path = WindowsPath(native);
    if (prompt)
        return prompt(question, path, error);
    // Indexed by the question's value, so the words must keep the order of FileOperationQuestion.
    static const char* const kWords[] = {"replace", "create folder", "error"};
    std::fprintf(stderr, "file operation: %s \"%s\" (%u): taking the default answer, Yes\n",
                 kWords[static_cast<int>(question)], path.c_str(), static_cast<unsigned>(error));
    return FileOperationAnswer::Yes;
}

// Splits a list such as "a\0b\0\0" into {"a", "b"}: each step skips the text and its NUL, and an
// empty text ends the list. A null list gives no items, which suits FO_DELETE, where pTo is not
// used.
template <typename Char>
std::vector<std::string> SplitList(const Char* list) {
    std::vector<std::string> items;
    for (const Char* p = list; p && *p; p += Length(p) + 1)
        items.push_back(Utf8Of(p));
    return items;
}

// Looks at the last name only: "C:\a\*.txt" has a wildcard, "C:\a*\b.txt" does not. Without a
// separator the search starts at the first character.
bool HasWildcard(const std::string& path) {
    size_t name = path.find_last_of("\\/");
    return path.find_first_of("*?", name == std::string::npos ? 0 : name) != std::string::npos;
}

// Uses stat, so a link to a folder counts as a folder.
bool IsFolder(const fs::path& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Uses lstat, so a link whose target is gone still counts as existing.
bool Exists(const fs::path& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Whether inner is folder itself or lies inside it.
bool Inside(const fs::path& inner, const fs::path& folder) {
    std::error_code ec;
    // Both paths are resolved first, so that links and ".." cannot hide the relation. They are
    // then compared part by part, not as text: /a/bc is not inside /a/b, because "bc" and "b" are
    // different parts.
    fs::path a = fs::weakly_canonical(inner, ec), b = fs::weakly_canonical(folder, ec);
    auto mismatch = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return mismatch.first == b.end();
}

// The state of one request. An instance is made for a single Run, since the remembered lookups and
// answers belong to that request.
class Operation {
  public:
    Operation(UINT function, FILEOP_FLAGS flags) : function_(function), flags_(flags) {}

    // Returns 0 or the first error; items handled before it stay done, and later ones are not
    // touched. Expand must come before Targets, which reads from[0] and relies on Expand having
    // refused an empty list.
    int Run(const std::vector<std::string>& from, const std::vector<std::string>& to) {
        std::vector<fs::path> sources;
        if (DWORD error = Expand(from, sources); error != ERROR_SUCCESS)
            return static_cast<int>(error);
        if (function_ == FO_DELETE) {
            for (const auto& source : sources)
                if (DWORD error = DeleteTreeNative(source); error != ERROR_SUCCESS)
                    return Report(source, error);
            return 0;
        }
        std::vector<fs::path> targets;
        if (int error = Targets(from, sources, to, targets); error != 0)
            return error;
        // Targets gives exactly one target per source, so both lists share the index. A rename
        // goes straight to MoveNative, without Item's questions and merging.
        for (size_t k = 0; k < sources.size(); ++k) {
            int error = function_ == FO_RENAME
                            ? static_cast<int>(MoveNative(sources[k], targets[k], false, false, false))
                            : Item(sources[k], targets[k]);
            // A cancelled operation is not reported as an error, since the cancel was itself the
            // answer to a question.
            if (error != 0)
                return error == static_cast<int>(ERROR_CANCELLED) ? error : Report(sources[k], error);
        }
        return 0;
    }

    bool aborted() const { return aborted_; }

  private:
    // Turns the source patterns into native paths. A plain path must exist, while a wildcard may
    // match nothing, so sources can be empty even on success.
    DWORD Expand(const std::vector<std::string>& from, std::vector<fs::path>& sources) {
        if (from.empty())
            return DE_INVALIDFILES;
        for (const auto& pattern : from) {
            if (!HasWildcard(pattern)) {
                fs::path native;
                if (DWORD error = NativePath(pattern, native); error != ERROR_SUCCESS)
                    return error;
                struct stat st;
                bool found = false;
                const bool known = TakeLookup(native, st, found);
                // When TakeLookup has a result, it stands in for a second look at the disk.
                if (known ? !found : !Exists(native))
                    return ErrorForPath(ENOENT, native);
                // Kept only for a lone source, because source_ has no path with it and the first
                // Item takes it for its own.
                if (known && from.size() == 1)
                    source_ = st;
                sources.push_back(native);
                continue;
            }
            std::string folder;
            std::vector<std::string> names;
            DWORD error = ListMatches(pattern, folder, names);
            if (error == ERROR_FILE_NOT_FOUND)
                continue;  // a wildcard that matches nothing moves nothing
            if (error != ERROR_SUCCESS)
                return error;
            fs::path nativeFolder;
            if ((error = NativePath(folder, nativeFolder)) != ERROR_SUCCESS)
                return error;
            // FOF_FILESONLY filters wildcard matches only; a folder named outright was added
            // above.
            for (const auto& name : names)
                if (!(flags_ & FOF_FILESONLY) || !IsFolder(nativeFolder / name))
                    sources.push_back(nativeFolder / name);
        }
        return ERROR_SUCCESS;
    }

    // Fills targets with one path per source, creating the destination folder where needed.
    int Targets(const std::vector<std::string>& from, const std::vector<fs::path>& sources,
                const std::vector<std::string>& to, std::vector<fs::path>& targets) {
        if (to.empty())
            return DE_INVALIDFILES;
        std::vector<fs::path> natives;
        for (const auto& path : to) {
            fs::path native;
            if (DWORD error = NativePath(function_ == FO_RENAME ? RenamePath(from[0], path) : path, native);
                error != ERROR_SUCCESS)
                return static_cast<int>(error);
            natives.push_back(native);
        }
        if (function_ == FO_RENAME) {
            if (sources.size() != 1 || natives.size() != 1)
                return DE_MANYSRC1DEST;
            targets = natives;
            return 0;
        }
        // With the flag, destinations pair up with sources by position, so three sources and two
        // destinations give DE_MANYDEST. A single destination falls through to the ordinary rules
        // below.
        if (flags_ & FOF_MULTIDESTFILES && natives.size() > 1) {
            if (natives.size() != sources.size())
                return DE_MANYDEST;
            targets = natives;
            return 0;
        }
        const fs::path& dest = natives[0];
        // A wildcard that matched just one file is not single: its destination is still a folder
        // to put the file in, not a new name.
        bool single = sources.size() == 1 && from.size() == 1 && !HasWildcard(from[0]);
        // A single item whose target the lookup just found missing, in a folder that is there.
        struct stat st;
        // TakeLookup is asked only for a single item. Its answer lets Item skip the checks on an
        // existing target.
        if (bool found; single && TakeLookup(dest, st, found) && !found) {
            targetMissing_ = true;
            targets.push_back(dest);
            return 0;
        }
        if (!IsFolder(dest)) {
            if (Exists(dest) && !single)
                return DE_FLDDESTISFILE;
            // Here dest is the item's own new name, or a file to replace, so only its parent
            // folder has to be there.
            if (single) {
                if (int error = MakeFolder(dest.parent_path()); error != 0)
                    return error;
                targets.push_back(dest);
                return 0;
            }
            if (int error = MakeFolder(dest); error != 0)
                return error;
        }
        for (const auto& source : sources)
            targets.push_back(dest / source.filename());
        return 0;
    }

    // FO_RENAME's new name stands in the source's folder unless it names a folder itself.
    static std::string RenamePath(const std::string& source, const std::string& name) {
        // For source "C:\a\old.txt", "new.txt" becomes "C:\a\new.txt", while "D:\new.txt" is kept
        // as given.
        if (name.find_first_of("\\/:") != std::string::npos)
            return name;
        size_t cut = source.find_last_of("\\/");
        return cut == std::string::npos ? name : source.substr(0, cut + 1) + name;
    }

    // Creates the folder and its missing parents after asking, unless the flags say not to. Cancel
    // gives ERROR_CANCELLED and No gives DE_OPCANCELLED; both end the operation, since there is
    // nowhere to put the items.
    int MakeFolder(const fs::path& folder) {
        if (IsFolder(folder))
            return 0;
        if (!(flags_ & FOF_NOCONFIRMMKDIR)) {
            auto answer = Answer(FileOperationQuestion::CreateFolder, folder, 0);
            if (answer != FileOperationAnswer::Yes)
                return answer == FileOperationAnswer::Cancel ? static_cast<int>(ERROR_CANCELLED)
                                                             : DE_OPCANCELLED;
        }
        std::error_code ec;
        fs::create_directories(folder, ec);
        return ec ? static_cast<int>(Win32ErrorFromErrno(ec.value())) : 0;
    }

    // Moves or copies one file or folder onto target, merging folders.
    int Item(const fs::path& source, const fs::path& target) {
        std::error_code ec;
        if (!targetMissing_ && fs::equivalent(source, target, ec))
            return DE_SAMEFILE;
        // Taken out, not just read: Merge calls Item again for other paths, and those must not see
        // the first source's facts. The same holds for targetMissing_ below.
        const std::optional<struct stat> seen = std::exchange(source_, std::nullopt);
        const bool folder = seen ? S_ISDIR(seen->st_mode) : IsFolder(source);
        // A folder cannot go into itself: source /a with target /a/b gives DE_DESTSUBTREE.
        if (folder && Inside(target, source))
            return DE_DESTSUBTREE;
        const bool missing = std::exchange(targetMissing_, false);
        if (!missing && Exists(target)) {
            if (folder != IsFolder(target))
                return folder ? DE_FLDDESTISFILE : DE_FILEDESTISFLD;
            // Folders merge without a question; each file inside that meets an existing one asks
            // for itself.
            if (folder)
                return Merge(source, target);
            if (!(flags_ & FOF_NOCONFIRMATION)) {
                auto answer = Answer(FileOperationQuestion::ReplaceFile, target, 0);
                if (answer == FileOperationAnswer::Cancel)
                    return static_cast<int>(ERROR_CANCELLED);
                // No skips this item only and returns 0, so the operation goes on, though Answer
                // has marked it as aborted.
                if (answer == FileOperationAnswer::No)
                    return 0;
            }
        }
        // Points into seen, which must therefore outlive the MoveNative call.
        const MoveFacts facts{seen ? &*seen : nullptr, missing};
        DWORD error = function_ == FO_MOVE ? MoveNative(source, target, true, true, false, facts)
                      : folder             ? CopyTreeNative(source, target)
                                           : CopyFileNative(source, target, false, false);
        return static_cast<int>(error);
    }

    // Sends each entry of source through Item to the same name under target, stopping at the first
    // error.
    int Merge(const fs::path& source, const fs::path& target) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(source, ec))
            if (int error = Item(entry.path(), target / entry.path().filename()); error != 0)
                return error;
        if (ec)
            return static_cast<int>(Win32ErrorFromErrno(ec.value()));
        // A file that was kept by an answer of No leaves the source folder non-empty, and the
        // folder then stays.
        if (function_ == FO_MOVE && fs::is_empty(source, ec))
            fs::remove(source, ec);
        return 0;
    }

    // Reduces YesToAll to Yes and remembers it, so callers handle three answers only. No and
    // Cancel both set aborted_.
    FileOperationAnswer Answer(FileOperationQuestion question, const fs::path& path, DWORD error) {
        if (yesToAll_)
            return FileOperationAnswer::Yes;
        auto answer = Ask(question, path, error);
        if (answer == FileOperationAnswer::YesToAll) {
            yesToAll_ = true;
            return FileOperationAnswer::Yes;
        }
        if (answer != FileOperationAnswer::Yes)
            aborted_ = true;
        return answer;
    }

    // Calls Ask directly, so an earlier YesToAll does not silence errors. The answer is dropped,
    // and the error is passed back unchanged.
    int Report(const fs::path& path, int error) {
        if (!(flags_ & FOF_NOERRORUI))
            Ask(FileOperationQuestion::ReportError, path, static_cast<DWORD>(error));
        return error;
    }

    const UINT function_;
    const FILEOP_FLAGS flags_;
    std::optional<struct stat> source_;  // the one source, as Expand found it
    bool targetMissing_ = false;         // the one target, as Targets found it
    bool yesToAll_ = false;
    bool aborted_ = false;
};

// Shared by both record types, whose fields have the same names. An invalid request returns before
// the record is written to.
template <typename Op>
int FileOperation(Op* op) {
    if (!op || op->wFunc < FO_MOVE || op->wFunc > FO_RENAME)
        return static_cast<int>(ERROR_INVALID_PARAMETER);
    Operation operation(op->wFunc, op->fFlags);
    int result = operation.Run(SplitList(op->pFrom), SplitList(op->pTo));
    // Can be set with a result of 0, when a replacement was answered with No.
    op->fAnyOperationsAborted = operation.aborted() || result == static_cast<int>(ERROR_CANCELLED);
    return result;
}

}  // namespace

// Takes effect from the next question, even in an operation already running, because Ask fetches
// the prompt anew each time.
void SetFileOperationPrompt(FileOperationPrompt prompt) {
    std::lock_guard lock(g_promptMutex);
    g_prompt = std::move(prompt);
}

}  // namespace lk

int SHFileOperationA(LPSHFILEOPSTRUCTA operation) {
    return lk::FileOperation(operation);
}
int SHFileOperationW(LPSHFILEOPSTRUCTW operation) {
    return lk::FileOperation(operation);
}
