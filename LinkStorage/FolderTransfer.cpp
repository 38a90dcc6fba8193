/*
 * Carries out one transfer of the Storage link. Run clears the counts, then takes one of two paths
 * by the entry's kind. The folder path applies the job's own settings and checks that the host's
 * documents exist where they were written; it moves nothing. The CD path creates the staging
 * folder, asks about space, moves the documents in one after another, hands their names to a queue
 * program and may ask the host for the CD wizard. Either path can end by opening a folder. Entry,
 * defaults, log and counts are references to the caller's objects, which must outlive the
 * transfer.
 */
#include "LinkStorage/FolderTransfer.h"

#include <ctime>

#include "ConfigStore/ILarkspanConfig.h"
#include "LinkContract/LinkValues.h"
#include "LinkStorage/BstrText.h"
#include "LinkStorage/FolderWindow.h"
#include "LinkStorage/Questions.h"
#include "LinkStorage/Staging.h"
#include "LinkStorage/StorageStrings.h"
#include "LinkSupport/FolderPath.h"
#include "LinkSupport/LinkLog.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/FolderIndex.h"
#include "Platform/Files/ShellFileOperation.h"
#include "Platform/Registry/Registry.h"

namespace {

// With all prompts and error boxes off, a failure shows up only as ShellMove's return value, which
// picks the fallback. FOF_NOCOPYSECURITYATTRIBS makes a moved document take the security of its
// new folder instead of bringing its old one along.
constexpr FILEOP_FLAGS kMoveFlags =
    FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI | FOF_NOCOPYSECURITYATTRIBS;
constexpr FILEOP_FLAGS kCompanionFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;

bool IsFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "C:\Scans\a.pdf" gives "C:\Scans"; a path without a backslash gives an empty string, which
// OpenFolder ignores.
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The shell's move of one item; 0 or its error.
int ShellMove(const std::string& from, const std::string& to, FILEOP_FLAGS flags) {
    // SHFileOperation reads pFrom and pTo as lists closed by an extra null. The appended '\0' and
    // the one c_str() supplies make up that pair; with a single null the shell would read on past
    // the path.
    std::string source = from + '\0';
    std::string target = to + '\0';
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_MOVE;
    operation.pFrom = source.c_str();
    operation.pTo = target.c_str();
    operation.fFlags = flags;
    return SHFileOperationA(&operation);
}

// Whether the document can be opened for reading with no one else sharing it.
bool CanOpenAlone(const std::string& path) {
    // Share mode 0 makes the open fail while another program has the file open for reading or
    // writing, and a missing file fails as well.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // This handle shares nothing, so it has to be closed before StageDocument moves the file, or
    // it would block that move itself.
    CloseHandle(file);
    return true;
}

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void StorageTransfer::Log(std::string_view text) {
    log_.WriteMessage(logId_, text);
}

HRESULT StorageTransfer::Run(ILinkTransferSource* source, ULONG* specialhandling) {
    // Cleared before the null check, so that even a refused transfer does not leave the previous
    // one's counts with the caller.
    counts_ = {};
    if (!source)
        return E_FAIL;
    return entry_.kind == KindCd ? RunCd(source, specialhandling) : RunFolder(source);
}

HRESULT StorageTransfer::LoadJobSettings(ILinkTransferSource* source) {
    LONG kind = 0;
    OwnedBstr name;
    // A job without destination settings, or a host that cannot tell, is no error: the transfer
    // goes on with the entry as it stands.
    if (FAILED(source->GetJobInfo(&kind, name.Out())) || kind != JobKindDestinationSettings)
        return S_OK;
    std::string destination = name.Ansi();
    // The name becomes one registry key below the custom profile ("*GUID*" when a page made it).
    if (!lk::IsKeyName(destination)) {
        Log("The destination name \"" + destination + "\" is not a valid settings name.");
        return E_INVALIDARG;
    }
    ComPtr<ILarkspanConfig> store;
    if (FAILED(CoCreateInstance(CLSID_LarkspanConfig, nullptr, CLSCTX_INPROC_SERVER, ILarkspanConfig::iid,
                                store.AsOut())))
        return S_OK;
    OwnedBstr profile;
    if (SUCCEEDED(store->GetLinkCustomProfile(profile.Out())))
        LoadDestinationSettings(profile.Ansi() + "\\" + destination, entry_, defaults_);
    return S_OK;
}

HRESULT StorageTransfer::CollectDocuments(ILinkTransferSource* source, std::vector<std::string>& documents) {
    LONG position = 0;
    // A failing cursor is a failed transfer, not an empty one.
    if (HRESULT hr = source->GetFirstDocumentPosition(&position); FAILED(hr))
        return hr;
    // Position 0 means there is no first document. S_FALSE keeps this case apart from failure, so
    // callers must compare with S_OK and not just use SUCCEEDED.
    if (position == 0)
        return S_FALSE;
    OwnedBstr path;
    // The host moves the position on, and its first failing call ends the list.
    while (SUCCEEDED(source->GetNextDocument(&position, path.Out())))
        documents.push_back(path.Ansi());
    counts_.offered = static_cast<LONG>(documents.size());
    return S_OK;
}

void StorageTransfer::OpenFolder(const std::string& folder) {
    if (!entry_.openFolder) {
        Log("User does not wish to open the folder containing the destination file.");
        return;
    }
    if (folder.empty())
        return;
    Log("User wishes to open the folder containing the destination file.");
    OpenDestinationFolder(folder, [this](std::string_view text) { Log(text); });
}

HRESULT StorageTransfer::RunFolder(ILinkTransferSource* source) {
    if (HRESULT hr = LoadJobSettings(source); FAILED(hr))
        return hr;
    std::vector<std::string> documents;
    HRESULT hr = CollectDocuments(source, documents);
    // An empty job leaves here as S_OK without opening a folder; a failing cursor keeps its own
    // error.
    if (hr != S_OK)
        return SUCCEEDED(hr) ? S_OK : hr;
    std::string folder;
    for (const std::string& document : documents) {
        // The first missing document ends the transfer, with the earlier ones already counted: if
        // the third of five is missing, offered is 5 and transferred is 2.
        if (!IsFile(document)) {
            Log(FormatStorageLogString(IDS_COULD_NOT_CREATE, document));
            return E_FAIL;
        }
        ++counts_.transferred;
        // The folder to open comes from the first document whose path has one; documents in other
        // folders do not change it.
        if (folder.empty())
            folder = FolderOf(document);
    }
    OpenFolder(folder);
    return S_OK;
}

HRESULT StorageTransfer::RunCd(ILinkTransferSource* source, ULONG* specialhandling) {
    // One look at the staging folder for all the documents, however many it holds.
    lk::FolderIndexScope names;
    std::string folder = entry_.location;
    CreateFolderPath(folder);
    std::vector<std::string> documents;
    HRESULT hr = CollectDocuments(source, documents);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK) {
        // One subfolder serves the whole transfer. It is chosen from the current local time and
        // the first document, so the later documents follow the first one's type.
        if (std::optional<std::string> subfolder =
                LayoutSubfolder(entry_.layout, LocalNow(), documents.front())) {
            AppendPathComponent(folder, *subfolder);
            // The result is not needed: the subfolder often exists already, and the attribute
            // check below catches one that could not be made, as it does for the staging folder
            // itself.
            CreateDirectoryA(folder.c_str(), nullptr);
            const char* kind = entry_.layout == LayoutWeek    ? "week"
                               : entry_.layout == LayoutMonth ? "month"
                                                              : "type";
            Log(std::string("Transferring to ") + kind + " subfolder (" + *subfolder + ").");
        }
        if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
            Log(FormatStorageLogString(IDS_COULD_NOT_CREATE, folder));
            return E_FAIL;
        }
        ULONGLONG stagedKb = 0;
        // Both questions hang on this one flag. stagedKb is filled in by ConfirmSpace, so
        // OfferWizard must not run unless that call was made.
        bool checking = entry_.cd && entry_.notify5Inch;
        // Asked before the first move, so that a cancelled transfer leaves the documents where
        // they were.
        if (checking && !ConfirmSpace(documents, stagedKb)) {
            Log("User cancelled transfer operation.");
            return E_ABORT;
        }
        QueueListFile list;
        std::optional<std::string> queue = QueueProgram();
        // Without a queue program the list is not created, and StageDocument then skips its
        // Append.
        if (queue)
            list.Create();
        // A failure stops the loop without undoing anything. If the third document fails, the
        // first two stay staged and counted, but the queue program is not started and the wizard
        // is not offered.
        for (const std::string& document : documents)
            if (HRESULT staged = StageDocument(document, folder, list); FAILED(staged))
                return staged;
        if (queue && list.Exists())
            StartQueueProgram(*queue, list.Path());
        if (checking)
            OfferWizard(stagedKb, specialhandling);
    }
    // A CD job without documents still gets here and opens the staging folder, without a layout
    // subfolder.
    OpenFolder(folder);
    return S_OK;
}

bool StorageTransfer::ConfirmSpace(const std::vector<std::string>& documents, ULONGLONG& stagedKb) {
    // The estimate sums the documents' own sizes (64 bits each), so that small documents and
    // documents of different sizes are counted as they are.
    ULONGLONG documentsKb = 0;
    for (const std::string& document : documents)
        documentsKb += FileSizeKb(document);
    // Measured at the staging root, not in the layout subfolder, and before any document is moved,
    // or the new ones would count twice. With 600000 KB there and documents of 1000 and 2500 KB,
    // stagedKb becomes 603500, which OfferWizard later uses without measuring again.
    const ULONGLONG existingKb = StagedKb(entry_.location);
    stagedKb = existingKb + documentsKb;
    if (!MayNotFit(existingKb, documentsKb))
        return true;
    Log(LoadStorageLogString(IDS_NOT_ENOUGH_SPACE) + ": " + LoadStorageLogString(IDS_CD_BURN_CAPTION));
    return AskOkCancel(LoadStorageString(IDS_NOT_ENOUGH_SPACE), LoadStorageString(IDS_CD_BURN_CAPTION));
}

void StorageTransfer::OfferWizard(ULONGLONG stagedKb, ULONG* specialhandling) {
    // Runs after staging, so declining the wizard undoes nothing. The wizard is not started here:
    // the host learns of it through specialhandling, which is otherwise left untouched.
    if (!DiscIsFull(stagedKb))
        return;
    Log(LoadStorageLogString(IDS_CD_FULL) + ": " + LoadStorageLogString(IDS_CD_BURN_CAPTION));
    if (!AskOkCancel(LoadStorageString(IDS_CD_FULL), LoadStorageString(IDS_CD_BURN_CAPTION)))
        return;
    Log("User started CD writer wizard.");
    if (specialhandling)
        *specialhandling = SpecialHandlingCdWizard;
}

HRESULT StorageTransfer::StageDocument(const std::string& document, const std::string& folder,
                                       QueueListFile& list) {
    // A document of the same name staged before keeps its place: this one gets a " (n)" name.
    const std::string destination = StagedName(folder, document);
    if (!CanOpenAlone(document)) {
        Log("Unable to find source file \"" + document + "\".");
        return E_FAIL;
    }
    // Looked up while the document is still at its source path; after the move it would no longer
    // be there.
    const std::string companion = FindHtmlCompanionFolder(document);
    // With useMove, "a.pdf" first arrives as "a.pdf.tmp" and gets its final name when the move is
    // complete, so a half-written file never shows under that name on this path.
    const std::string target = entry_.useMove ? destination + ".tmp" : destination;
    if (ShellMove(document, target, kMoveFlags) == 0) {
        // Without MOVEFILE_REPLACE_EXISTING the rename fails if the name has been taken meanwhile,
        // rather than overwriting that file.
        if (entry_.useMove && !MoveFileExA(target.c_str(), destination.c_str(), 0)) {
            // The document is whole under its ".tmp" name; say where it is and stop.
            Log("- Unable to rename " + target + " to " + destination +
                ". Error code: " + std::to_string(GetLastError()) + ".");
            return E_FAIL;
        }
        Log("- Moved " + document + " to " + destination + "\r\n");
    } else {
        Log("- Unable to move " + document + " to " + destination + "\r\n");
        // The fallback copies straight to the final name, even with useMove. TRUE refuses to
        // overwrite an existing file.
        if (!CopyFileA(document.c_str(), destination.c_str(), TRUE)) {
            // Read at once, since building and logging the message could change the last error.
            DWORD error = GetLastError();
            Log("- Unable to copy " + document + " to " + destination +
                (error == ERROR_DISK_FULL ? std::string(". There is not enough disk space.")
                                          : ", either. Error code: " + std::to_string(error) + ".") +
                "\r\n");
            return E_FAIL;
        }
        Log("- Copied " + document + " to " + destination + "\r\n");
        DeleteFileA(document.c_str());
    }
    // Counted before the picture folder is moved, so a page whose companion fails is still counted
    // although the transfer ends with an error.
    ++counts_.transferred;
    if (!companion.empty())
        if (HRESULT hr = MoveCompanion(document, companion, folder); FAILED(hr))
            return hr;
    if (list.Exists())
        list.Append(destination);
    return S_OK;
}

HRESULT StorageTransfer::MoveCompanion(const std::string& document, const std::string& companion,
                                       const std::string& folder) {
    const std::string source = FolderOf(document) + "\\" + companion;
    const std::string quoted = "from \"" + source + "\" to \"" + folder + "\"";
    // The target is the folder to move into, so the companion keeps its name. MoveFileEx below
    // needs the full new path instead, hence the separate target there.
    if (int result = ShellMove(source, folder, kCompanionFlags); result == 0) {
        Log("- Moved files referenced by HTML doc " + quoted + " using SHFileOperation()\r\n");
        return S_OK;
    } else {
        Log("- Unable to move files referenced by HTML doc " + quoted +
            " using SHFileOperation (return value " + std::to_string(result) + ")\r\n");
    }
    Log("Trying again with MoveFile, which won't work across volumes.");
    const std::string target = folder + "\\" + companion;
    if (!MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH)) {
        DWORD error = GetLastError();
        Log("- Unable to move files referenced by HTML doc " + quoted +
            " using MoveFileEx (last error value " + std::to_string(error) + " (\"" + ErrorMessage(error) +
            "\"))\r\n");
        return E_FAIL;
    }
    Log("- Moved files referenced by HTML doc " + quoted + " using MoveFile()\r\n");
    return S_OK;
}
