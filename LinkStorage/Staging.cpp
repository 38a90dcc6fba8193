/*
 * Works out subfolder names, free file names and sizes in whole KB for scanned documents, and
 * whether they fit on a disc. It also hands work to a separate queue program:
 * QueueListFile::Create makes a list file, Append adds lines to it, and StartQueueProgram takes a
 * list path along with the program that QueueProgram finds. Create has to succeed before Append,
 * which writes to the path it stored. Failures come back as false, zero, an empty string or
 * nullopt.
 */
#include "LinkStorage/Staging.h"

#include <array>
#include <fstream>

#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StorageSettings.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/Find.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/PathText.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Temp.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Process/Process.h"

namespace {

constexpr size_t kReadBlock = 1024;
constexpr int kListFileTries = 100;

std::string FormatTime(const char* format, const std::tm& now) {
    std::array<char, 128> text{};
    size_t length = std::strftime(text.data(), text.size(), format, &now);
    return std::string(text.data(), length);
}

std::string FileNameOf(std::string_view path) {
    size_t slash = path.find_last_of('\\');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The shift rounds down for each entry: 1023 bytes count as 0 KB, 2047 as 1 KB.
ULONGLONG EntryKb(const WIN32_FIND_DATAA& data) {
    ULARGE_INTEGER size{};
    size.LowPart = data.nFileSizeLow;
    size.HighPart = data.nFileSizeHigh;
    return size.QuadPart >> 10;
}

bool IsDotEntry(const char* name) {
    return std::string_view(name) == "." || std::string_view(name) == "..";
}

// Calls visit for each entry of the folder but "." and "..".
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
    WIN32_FIND_DATAA data{};
    HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &data);
    // A missing or unreadable folder thus looks like an empty one, and StagedKb gives 0 for it.
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!IsDotEntry(data.cFileName))
            visit(data);
    } while (FindNextFileA(search, &data));
    FindClose(search);
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string KnownFolderOr(int csidl, int fallback) {
    std::string folder = lk::KnownFolderPath(csidl);
    return folder.empty() ? lk::KnownFolderPath(fallback) : folder;
}

}  // namespace

// Only LayoutType reads firstDocument: C:\in\scan.pdf gives "PDF Documents". A layout without a
// case here, a document without an extension and a name refused by IsFileName all give nullopt.
std::optional<std::string> LayoutSubfolder(LONG layout, const std::tm& now, std::string_view firstDocument) {
    std::string name;
    switch (layout) {
        case LayoutWeek:
            // %U counts weeks from the first Sunday: in a year that begins on a Monday, 1 to 6
            // January fall in week 00. It relies on tm_wday and tm_yday, so both must be set.
            name = FormatTime("Week %U %Y", now);
            break;
        case LayoutMonth:
            name = FormatTime("%B %Y", now);
            break;
        case LayoutType: {
            // The extension of the file name itself, never of a dotted folder above it.
            std::string file = FileNameOf(firstDocument);
            size_t dot = file.find_last_of('.');
            if (firstDocument.empty() || dot == std::string::npos)
                return std::nullopt;
            name = ToUpper(std::string_view(file).substr(dot + 1)) + " Documents";
            break;
        }
        default:
            return std::nullopt;
    }
    if (!lk::IsFileName(name))
        return std::nullopt;
    return name;
}

void AppendPathComponent(std::string& path, std::string_view name) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
    path += name;
}

ULONGLONG FileSizeKb(const std::string& path) {
    // Opened without FILE_SHARE_WRITE, so a file that another program still has open for writing
    // counts as 0, like a missing one.
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size{};
    BOOL ok = GetFileSizeEx(file, &size);
    CloseHandle(file);
    return ok && size.QuadPart > 0 ? static_cast<ULONGLONG>(size.QuadPart) >> 10 : 0;
}

ULONGLONG StagedKb(const std::string& folder) {
    ULONGLONG total = 0;
    ForEachEntry(folder, [&](const WIN32_FIND_DATAA& entry) {
        total += EntryKb(entry);
        // Goes one level down: files in direct subfolders count, deeper ones do not.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ForEachEntry(folder + "\\" + entry.cFileName,
                         [&](const WIN32_FIND_DATAA& inner) { total += EntryKb(inner); });
    });
    return total;
}

bool MayNotFit(ULONGLONG existingKb, ULONGLONG documentsKb) {
    // The 10 percent margin covers the new documents only. Multiplying first keeps small sizes
    // from vanishing: 15 KB give 1650 / 100 = 16, where 15 / 100 would already be 0.
    return existingKb + documentsKb * 110 / 100 > DiscCapacityKb;
}

bool DiscIsFull(ULONGLONG stagedKb) {
    return stagedKb > DiscCapacityKb / 100 * 95;
}

std::string StagedName(const std::string& folder, const std::string& document) {
    std::string file = FileNameOf(document);
    std::string candidate = folder;
    AppendPathComponent(candidate, file);
    size_t dot = file.find_last_of('.');
    std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    std::string extension = dot == std::string::npos ? std::string() : file.substr(dot);
    // A name is also taken while its .tmp twin exists. Each try starts from the original stem, so
    // a.pdf becomes a (1).pdf, then a (2).pdf. Nothing is created here, so the name is free only
    // at the moment of the check.
    for (int counter = 1; Exists(candidate) || Exists(candidate + ".tmp"); ++counter) {
        candidate = folder;
        AppendPathComponent(candidate, stem + " (" + std::to_string(counter) + ")" + extension);
    }
    return candidate;
}

std::string FindHtmlCompanionFolder(const std::string& path) {
    if (path.find(".HTM") == std::string::npos)
        return {};
    FILE* file = lk::OpenStream(path.c_str(), "rb");
    if (!file)
        return {};
    std::string text;
    std::array<char, kReadBlock> block{};
    while (size_t read = std::fread(block.data(), 1, block.size(), file))
        text.append(block.data(), read);
    std::fclose(file);
    size_t marker = text.find("_Dir/");
    if (marker == std::string::npos)
        return {};
    // In src="page_Dir/a.png" the name starts after the quote before the marker, so page plus _Dir
    // gives page_Dir.
    size_t quote = text.rfind('"', marker);
    size_t start = quote == std::string::npos ? 0 : quote + 1;
    std::string name = text.substr(start, marker - start) + "_Dir";
    return lk::IsFileName(name) ? name : std::string();
}

bool QueueListFile::Create() {
    std::array<char, MAX_PATH> folder{};
    if (GetTempPathA(static_cast<DWORD>(folder.size()), folder.data()) == 0)
        return false;
    for (int attempt = 0; attempt < kListFileTries; ++attempt) {
        std::array<char, MAX_PATH> temp{};
        // The 0 makes Windows pick a unique name and create the file; it uses only the first three
        // letters of the prefix.
        if (GetTempFileNameA(folder.data(), "QFilemind", 0, temp.data()) == 0)
            return false;
        std::string list = temp.data();
        list.replace(list.find_last_of('.'), std::string::npos, ".txt");
        // Without MOVEFILE_REPLACE_EXISTING the move fails when the .txt exists, so no other list
        // is overwritten and the next round tries a new name.
        if (MoveFileExA(temp.data(), list.c_str(), 0)) {
            FILE* file = lk::OpenStream(list.c_str(), "wb");
            if (file && std::fwrite("\xFF\xFE", 1, 2, file) == 2 && std::fclose(file) == 0) {
                path_ = list;
                return true;
            }
            if (file)
                std::fclose(file);
            DeleteFileA(list.c_str());
        } else {
            DeleteFileA(temp.data());
        }
    }
    return false;
}

bool QueueListFile::Append(const std::string& line) {
    WString text = AnsiToWide(line) + u"\r\n";
    FILE* file = lk::OpenStream(path_.c_str(), "ab");
    if (!file)
        return false;
    std::string bytes;
    // Low byte first, to match the FF FE mark that Create writes: A becomes 41 00.
    for (WCHAR c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the stream closes even after a failed write; its result counts
    // because buffered bytes may be written only then.
    return std::fclose(file) == 0 && written;
}

std::optional<std::string> QueueProgram() {
    std::string program = KnownFolderOr(CSIDL_PROGRAM_FILESX86, CSIDL_PROGRAM_FILES);
    AppendPathComponent(program, "Qelvane\\QelvaneFilemind\\LK4queue.exe");
    if (!Exists(program))
        return std::nullopt;
    return program;
}

bool StartQueueProgram(const std::string& program, const std::string& listFile) {
    // The program is named as the application and quoted on its command line, so that the
    // blanks of "Program Files (x86)" cannot make another program of it.
    std::string commandLine = lk::QuoteArgument(std::string_view(program)) + " \"" + listFile + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr, &startup, &process))
        return false;
    // Closing the handles does not end the program; true means that it started, not that it
    // finished its list.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
