/*
 * Looks for known picture programs on this machine and enters those it finds in the registry and
 * in the table in memory. Each row of two fixed lists describes one way to recognise a program: by
 * the command of its file class, or by its uninstall key. A row is first tested against the system
 * and the names in use; then the program's path is worked out from the registry text, and AddEntry
 * stores the record. The registry is written before the table, so an entry that could not be
 * written does not reach the table.
 */
#include "LinkPictures/Detection.h"

#include <array>

#include "LinkPictures/PicturesIds.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Find.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Process/Environment.h"
#include "Platform/Registry/RegKey.h"

namespace {

// Holds the codes that OsCodeOf can return except "95", which no row lists; on such a system no
// row applies.
constexpr const char* kAllSystems = "98,ME,NT,2K,XP";

// One way to find a program by its shell command, with what its entry will say. The meaning of
// alternate depends on the row: a key path with "%d" for a version number, the ddeexec key when
// dde is set, or the name of a value that is read when the key's default value is empty.
struct CommandRow {
    const char* name;  // null: string 1010
    const char* commandKey;
    const char* alternate;  // versioned format, DDE key or value name
    const char* currentVersionKey;
    const char* systems;
    const char* formats;
    // Nonzero makes the entry a DDE one: SimpleInvoke becomes 0 and the parameters are read from
    // the key in alternate.
    DWORD dde;
    DWORD stacks;
};

// Rows are tried from top to bottom, and several share a name because one program can be
// registered under different keys. The two rows without a name list different systems, so a known
// system code lets at most one of them through.
constexpr std::array<CommandRow, 22> kCommandRows{{
    {nullptr, "Paint.Picture\\shell\\edit\\command", "", "", "ME,XP", "BMP,JPG,GIF,PNG", 0, 0},
    {"WinZip", "WinZip\\shell\\open\\command", "", "", "98,2K,ME,XP",
     "BMP,JPG,GIF,TIF,PNG,TXT,RTF,DOC,DOCX,PDF,PSD,SPDF,IPDF", 0, 1},
    {"ArcSoft Collage Creator", "ccfFile\\shell\\open\\command", "", "", "98,ME,2K,NT,XP",
     "BMP,TIF,JPG,GIF,PNG", 0, 0},
    {nullptr, "Paint.Picture\\shell\\open\\command", "", "", "98,2K,NT", "BMP", 0, 0},
    {"Microsoft Photo Editor 3.0", "CLSID\\{11943940-36DE-11CF-953E-00C0A84029E9}\\LocalServer32", "", "",
     "98,2K,ME,XP,NT", "BMP,TIF,JPG", 0, 0},
    {"Adobe PhotoShop", "Photoshop.Image.10\\shell\\open\\command", "", "Photoshop.Image\\CurVer",
     "98,ME,NT,2K,XP", "BMP,JPG,GIF,TIF,PSD,PNG", 0, 0},
    {"Adobe PhotoShop Elements", "PhotoshopElements.Image.10\\shell\\open\\command", "",
     "PhotoshopElements.Image\\CurVer", "98,ME,NT,2K,XP", "BMP,JPG,GIF,TIF,PNG", 0, 0},
    {"Nuance OmniPage", "Omnipage.Document\\shell\\open\\command", "", "", kAllSystems, "TIF,JPG", 0, 0},
    {"ScanSoft OmniPage", "OmniPage.dcxImage\\shell\\open\\command", "", "", kAllSystems, "TIF,JPG", 0, 0},
    {"MGI PhotoSuite", "MGIPS4_PZP\\shell\\open\\command", "MGIPS%d_PZP\\shell\\open\\command", "",
     kAllSystems, "BMP,JPG,GIF,TIF", 0, 0},
    {"MGI PhotoSuite", "MGIPSII_PZP\\shell\\open\\command", "", "", kAllSystems, "BMP,JPG,GIF,TIF", 0, 0},
    {"MGI PhotoSuite", "MGIPSIII_PZP\\shell\\open\\command", "", "", kAllSystems, "BMP,JPG,GIF,TIF", 0, 0},
    {"Microsoft Office Document Imaging", "Applications\\mspview.exe\\shell\\open\\command", "", "",
     kAllSystems, "TIF", 0, 0},
    {"Adobe PhotoShop Deluxe", "PhotoDeluxe.Image.10\\shell\\open\\command", "", "PhotoDeluxe.Image\\CurVer",
     kAllSystems, "BMP", 0, 0},
    {"ArcSoft PhotoImpression", "psfFile\\shell\\open\\command", "AppName", "", kAllSystems,
     "BMP,JPG,GIF,TIF,PNG", 0, 0},
    {"Corel Paint Shop Pro X", "PaintShopProX.Image\\shell\\open\\command", "", "PaintShopProX.Image\\CurVer",
     kAllSystems, "BMP,JPG,GIF,TIF,PNG", 0, 1},
    {"Corel PhotoPaint", "CorelPhotoPaint.Image.10\\shell\\open\\command", "",
     "CorelPhotoPaint.Image\\CurVer", kAllSystems, "BMP,JPG,GIF,TIF", 0, 1},
    {"Microsoft Picture It!", "Microsoft.Picture.It.Document.10\\Shell\\Open\\Command",
     "Microsoft.Picture.It.Document.%d\\Shell\\Open\\Command", "", kAllSystems, "BMP,JPG,GIF,TIF", 0, 0},
    {"Microsoft Picture It!", "Microsoft Picture It! Document\\Shell\\Open\\Command", "", "", kAllSystems,
     "BMP,JPG,GIF,TIF", 0, 0},
    {"ABBYY FineReader", "TIFImage.Document\\shell\\Open With FineReader\\Command",
     "TIFImage.Document\\shell\\Open With FineReader\\ddeexec", "", kAllSystems,
     "BMP,JPG,GIF,TIF,PDF,SPDF,IPDF", 1, 1},
    {"Windows Imaging", "Imaging.Document\\shell\\open\\command", "", "", "98,ME,2K", "BMP,JPG,TIF,GIF", 0,
     0},
    {"Windows Imaging", "WangImage.Document\\shell\\open\\command", "", "", "NT", "BMP,JPG,TIF,GIF", 0, 0},
}};

// One way to find a program by its uninstall entry. The folder is normally taken from the
// uninstall text; the folder member is used only when that text yields none.
struct UninstallRow {
    const char* name;
    const char* uninstallKey;
    const char* programFile;
    const char* folder;  // below Program Files; empty: none
    const char* systems;
    const char* formats;
    DWORD stacks;
};

constexpr std::array<UninstallRow, 4> kUninstallRows{{
    {"TextBridge Pro", "TextBridge Pro 9.0", "TextBridge.exe", "", kAllSystems, "BMP,JPG,TIF,GIF", 0},
    {"TextBridge Pro", "TextBridge Pro 10.0", "TextBridge.exe", "", kAllSystems, "BMP,JPG,TIF,GIF", 0},
    {"ArcSoft PhotoImpression", "{52E81B85-08F4-4400-B3E6-A270A96FB88C}", "PhotoImpression.exe",
     "ArcSoft\\PhotoImpression 4", kAllSystems, "BMP,JPG,TIF,GIF", 0},
    {"ArcSoft PhotoImpression", "ArcSoft PhotoImpression 3.0", "PhotoImpression.exe", "", kAllSystems,
     "BMP,JPG,TIF,GIF", 1},
}};

constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

using Key = lk::RegKey;

// Opens a key for reading, its path ANSI text.
bool OpenKey(Key& key, HKEY parent, const std::string& path) {
    return key.Open(parent, AnsiToWide(path)) == ERROR_SUCCESS;
}

// A text value (the default one for an empty name) that fits 260 bytes; empty otherwise.
std::string ReadText(HKEY key, const char* subKey, const char* name) {
    char buffer[PicturePathSize] = {};
    // One byte less than the buffer is offered, so the zeroed last byte ends the text even if the
    // stored value has no terminator. Longer data makes the query fail, and the result is empty.
    DWORD bytes = sizeof buffer - 1;
    DWORD type = 0;
    HKEY from = key;
    if (subKey && RegOpenKeyExA(key, subKey, 0, KEY_READ, &from) != ERROR_SUCCESS)
        return {};
    const LONG rc = RegQueryValueExA(from, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &bytes);
    // Closes only a subkey opened here; the key passed in still belongs to the caller.
    if (from != key)
        RegCloseKey(from);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return std::string(buffer, strnlen(buffer, bytes));
}

bool Applies(const char* systems, const std::string& name, const PictureLinkTable& table) {
    std::string code;
    // The row is refused only when the system is known and not listed. If the version query fails
    // the test is skipped, and the empty code of an unknown platform passes, since an empty text
    // is found in any text.
    if (GetOsCode(code) && std::string_view(systems).find(code) == std::string_view::npos)
        return false;
    return table.IsNewLinkName(name);
}

// The key of a command row: the command key, else the alternate tried with the numbers 25 down
// to 1, else the current version's class with the command key's path.
bool OpenCommandKey(const CommandRow& row, Key& key) {
    if (OpenKey(key, HKEY_CLASSES_ROOT, row.commandKey))
        return true;
    const std::string alternate = row.alternate;
    if (!alternate.empty()) {
        const size_t at = alternate.find("%d");
        // Counting down means that the highest registered version is found first.
        for (int number = 25; number >= 1; --number) {
            std::string path = alternate;
            if (at != std::string::npos)
                path.replace(at, 2, std::to_string(number));
            if (OpenKey(key, HKEY_CLASSES_ROOT, path))
                return true;
        }
        // A row with an alternate ends here and does not go on to the current version key.
        return false;
    }
    if (!*row.currentVersionKey)
        return false;
    // The key's default value names the class of the installed version. If it is "Some.Image.12"
    // and the command key is "Some.Image.10\shell\open\command", the part from the first backslash
    // on is kept and "Some.Image.12\shell\open\command" is opened.
    const std::string className = ReadText(HKEY_CLASSES_ROOT, row.currentVersionKey, "");
    const std::string_view command = row.commandKey;
    return !className.empty() &&
           OpenKey(key, HKEY_CLASSES_ROOT, className + std::string(command.substr(command.find('\\'))));
}

// DDE: the execute command and "application,topic" of a ddeexec key.
void ReadDdeExec(const char* ddeKey, PictureLinkRecord& record) {
    Key key;
    // Without the key the record keeps the parameters it already has.
    if (!OpenKey(key, HKEY_CLASSES_ROOT, ddeKey))
        return;
    record.Invokeparam1 = ReadText(key.Handle(), nullptr, "");
    // The comma is written even if a part is missing; with neither part the text is a single
    // comma.
    record.Invokeparam2 =
        ReadText(key.Handle(), "Application", "") + "," + ReadText(key.Handle(), "Topic", "");
}

// Writes the record as a new entry named after it and counts it; a record without a usable
// program (none, or a stray quote left in it), whose texts do not fit, or whose entry cannot be
// written whole, is dropped.
void AddEntry(HKEY entries, PictureLinkTable& table, const PictureLinkRecord& record) {
    // The quote test catches commands that ProgramOfCommand could not reduce to a plain path.
    if (record.ExecutablePath.empty() || record.ExecutablePath.find('"') != std::string::npos ||
        !FitsStored(record.ExecutablePath, PicturePathSize) ||
        !FitsStored(record.Invokeparam1, PictureTextSize) ||
        !FitsStored(record.Invokeparam2, PictureTextSize))
        return;
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExA(entries, record.KeyName.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                        &disposition) != ERROR_SUCCESS)
        return;
    const bool written = WritePictureLinkValues(key, record);
    RegCloseKey(key);
    if (!written) {
        // Only a key that this call created is deleted again; one that was there before stays,
        // even though its values may have been partly rewritten.
        if (disposition == REG_CREATED_NEW_KEY)
            RegDeleteKeyA(entries, record.KeyName.c_str());
        return;
    }
    *table.Next() = record;
    // Filling the slot and counting it come last, so each early return above leaves the table's
    // count as it was.
    table.Commit();
}

void DetectCommandRow(HKEY entries, PictureLinkTable& table, const CommandRow& row) {
    const std::string name = row.name ? row.name : LoadResourceString(IDS_PAINT);
    if (!Applies(row.systems, name, table))
        return;
    Key key;
    if (!OpenCommandKey(row, key))
        return;
    std::string command = ReadText(key.Handle(), nullptr, "");
    // Some programs keep their path in a named value instead of the default one; for those rows
    // alternate is that value's name.
    if (command.empty() && *row.alternate)
        command = ReadText(key.Handle(), nullptr, row.alternate);
    if (command.empty())
        return;
    const DetectedProgram program = ProgramOfCommand(command);
    PictureLinkRecord record;
    record.KeyName = name;
    record.ExecutablePath = program.executablePath;
    // Both parameters are empty unless the command runs through rundll; then the second holds the
    // rundll program and the first the entry point, while the library is the executable path.
    record.Invokeparam2 = program.rundllProgram;
    record.Invokeparam1 = program.entryPoint;
    record.SimpleInvoke = row.dde ? 0 : 1;
    // Has to come after the two parameters are set, because it replaces them.
    if (row.dde)
        ReadDdeExec(row.alternate, record);
    record.SupportedFormats = row.formats;
    record.SupportStacks = row.stacks;
    record.DDEInvoke = row.dde;
    AddEntry(entries, table, record);
}

// The program file in the folder, its name as the folder has it.
std::string FindProgram(const std::string& folder, const char* file) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + file).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return {};
    // The result is in found, a structure of this function, so the search can be closed before the
    // name is read.
    FindClose(search);
    return folder + "\\" + found.cFileName;
}

void DetectUninstallRow(HKEY entries, PictureLinkTable& table, const UninstallRow& row) {
    if (!Applies(row.systems, row.name, table))
        return;
    Key key;
    if (!OpenKey(key, HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + row.uninstallKey))
        return;
    const std::string uninstall = ReadText(key.Handle(), nullptr, "UninstallString");
    if (uninstall.empty())
        return;
    std::string program;
    // The file name is appended without a separator, because the folder text runs up to the
    // uninstall file's name and so includes the backslash before it: "C:\APP\" and
    // "TextBridge.exe" give "C:\APP\TextBridge.exe". Whether that file exists is not looked up
    // here, whereas FindProgram returns only a file that it has found.
    if (std::optional<std::string> folder = FolderOfUninstallText(uninstall))
        program = *folder + row.programFile;
    else if (*row.folder)
        program = FindProgram(lk::KnownFolderPath(CSIDL_PROGRAM_FILES) + "\\" + row.folder, row.programFile);
    if (program.empty())
        return;
    PictureLinkRecord record;
    record.KeyName = row.name;
    record.ExecutablePath = program;
    record.SimpleInvoke = 1;
    record.SupportedFormats = row.formats;
    record.SupportStacks = row.stacks;
    AddEntry(entries, table, record);
}

// The text between the marker and the end marker, when both are there in that order.
std::optional<std::string> Between(const std::string& text, std::string_view marker, std::string_view end) {
    // With the markers -F" and UNINST.ISU, the text -F"C:\APP\UNINST.ISU gives C:\APP\. The end
    // marker is searched only after the first marker, so an earlier occurrence does not count.
    const size_t start = text.find(marker);
    if (start == std::string::npos)
        return std::nullopt;
    const size_t from = start + marker.size();
    const size_t to = text.find(end, from);
    if (to == std::string::npos)
        return std::nullopt;
    return text.substr(from, to - from);
}

}  // namespace

std::string OsCodeOf(const OSVERSIONINFOA& version) {
    const DWORD major = version.dwMajorVersion, minor = version.dwMinorVersion;
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        // On this platform 4.0 gives "95", 4.10 gives "98" and 4.90 gives "ME".
        if (major < 4 || (major == 4 && minor == 0))
            return "95";
        return minor == 90 ? "ME" : "98";
    }
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        if (major <= 4)
            return "NT";
        // Only 5.0 is "2K"; 5.1 and everything above it, 6.x and 10.x included, counts as "XP", so
        // rows that list "XP" apply to all later systems.
        return major == 5 && minor == 0 ? "2K" : "XP";
    }
    return {};
}

bool GetOsCode(std::string& code) {
    OSVERSIONINFOA version{};
    // GetVersionExA reads this size to tell which structure it was given and fails without it, so
    // it is set before the call.
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version))
        return false;
    code = OsCodeOf(version);
    return true;
}

DetectedProgram ProgramOfCommand(const std::string& command) {
    // Variables are expanded first, so the searches below see the real path and blanks that come
    // from a variable's value are taken into account.
    std::string text = lk::ExpandEnvironmentText(command);
    DetectedProgram program;
    if (!text.empty() && text[0] == '"') {
        // The text is cut after the closing quote only if a blank follows: "C:\A B\p.exe" "%1"
        // keeps its first quoted part, and the quotes come off further down. If something else
        // follows the quote the text stays whole, and the quote left in it makes AddEntry drop the
        // record.
        const size_t close = text.find('"', 1);
        if (close != std::string::npos && close + 1 < text.size() && text[close + 1] == ' ')
            text.resize(close + 1);
    } else {
        // Lower case lets "rundll" and the extensions be found however they are written; the
        // resulting path is in lower case as well.
        text = ToLower(text);
        if (text.find("rundll") != std::string::npos) {
            // The rundll program, its library up to the first "," and the entry point after it.
            const size_t blank = text.find(' ', text.find("rundll"));
            // For example, rundll32.exe c:\a.dll,open x gives the program rundll32.exe, the
            // library c:\a.dll and the entry point "open x". Without a blank the whole text is the
            // rundll program, and the empty library path makes AddEntry drop the record.
            const std::string rundll = text.substr(0, blank);
            const std::string rest = blank == std::string::npos ? std::string() : text.substr(blank + 1);
            const size_t comma = rest.find(',');
            // A bare file name is completed with the Windows folder; one that has a backslash is
            // kept as it is.
            program.rundllProgram = rundll.find('\\') == std::string::npos
                                        ? lk::KnownFolderPath(CSIDL_WINDOWS) + "\\" + rundll
                                        : rundll;
            program.executablePath = rest.substr(0, comma);
            program.entryPoint = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
            return program;
        }
        // An unquoted path may contain blanks, so the cut is made at the first blank after the
        // extension: c:\my apps\p.exe /n becomes c:\my apps\p.exe. ".dll" is tried only when there
        // is no ".exe", and a text with neither stays whole.
        for (const char* extension : {".exe", ".dll"}) {
            const size_t at = text.find(extension);
            if (at == std::string::npos)
                continue;
            const size_t blank = text.find(' ', at);
            if (blank != std::string::npos)
                text.resize(blank);
            break;
        }
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    program.executablePath = text;
    return program;
}

std::optional<std::string> FolderOfUninstallText(const std::string& text) {
    // The markers are compared in upper case, and the folder is cut from the upper-case copy, so
    // it is returned in upper case too.
    const std::string upper = ToUpper(text);
    if (upper.find("ISUNINST.EXE") != std::string::npos)
        return Between(upper, "-F\"", "UNINST.ISU");
    if (upper.find("SETUP.EXE") != std::string::npos)
        return Between(upper, "-F\"", "UNINST.INS");
    // This uninstaller is followed by its log file without a switch: C:\P\UNWISE.EXE
    // C:\P\INSTALL.LOG gives C:\P\.
    if (upper.find("UNWISE.EXE") != std::string::npos)
        return Between(upper, "UNWISE.EXE ", "INSTALL.LOG");
    return std::nullopt;
}

void DetectInstalledApplications(HKEY entries, PictureLinkTable& table) {
    // Each row can add an entry, so the table is tested again before every one; AddEntry itself
    // does not check for a free slot.
    for (const CommandRow& row : kCommandRows)
        if (!table.Full())
            DetectCommandRow(entries, table, row);
    // Comes second, so a program that is in both lists is looked for by its command first and by
    // its uninstall entry afterwards.
    for (const UninstallRow& row : kUninstallRows)
        if (!table.Full())
            DetectUninstallRow(entries, table, row);
}
