#include "Outside/PictureApps/PictureApps.h"

#include <cstdio>
#include <system_error>

#include "Platform/Base/Text.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Files/Paths.h"
#include "Platform/Registry/RegKey.h"

namespace lk::outside {
namespace {

namespace fs = std::filesystem;

// One registry value. key and name point at string literals, while text is owned because it may be
// built from folder paths.
struct Value {
    const char* key;   // below HKEY_CLASSES_ROOT, or HKEY_LOCAL_MACHINE for the uninstall entries
    const char* name;  // "" for the default value
    std::string text;
    DWORD type = REG_SZ;
};

// standIn is the file name, inside the bin folder, of the program that the link at the Windows
// path leads to.
struct App {
    std::string program;  // Windows path
    const char* standIn;
    std::vector<Value> values;
    bool machine = false;  // the values go below HKEY_LOCAL_MACHINE
};

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::vector<App> Apps() {
    const std::string programs = lk::KnownFolderPath(CSIDL_PROGRAM_FILES);
    const std::string paint = lk::KnownFolderPath(CSIDL_SYSTEM) + "\\mspaint.exe";
    const std::string photoshop = programs + "\\Adobe\\Photoshop CS6\\Photoshop.exe";
    const std::string paintShop = programs + "\\Corel\\Corel Paint Shop Pro X\\Corel Paint Shop Pro.exe";
    const std::string fineReader = programs + "\\ABBYY FineReader 11\\FineReader.exe";
    const std::string textBridgeFolder = programs + "\\ScanSoft\\TextBridge Pro 9";
    // The first command is REG_EXPAND_SZ because it holds %SystemRoot%, which its reader has to
    // expand; the other values are plain REG_SZ.
    return {
        {paint,
         "lkpictureapp",
         {{"Paint.Picture\\shell\\edit\\command", "", "\"%SystemRoot%\\System32\\mspaint.exe\" \"%1\"",
           REG_EXPAND_SZ}}},
        {photoshop,
         "lkpictureapp",
         {{"Photoshop.Image\\CurVer", "", "Photoshop.Image.13"},
          {"Photoshop.Image.13\\shell\\open\\command", "", Quoted(photoshop) + " \"%1\""}}},
        {paintShop,
         "lkpictureapp",
         {{"PaintShopProX.Image\\shell\\open\\command", "", Quoted(paintShop) + " \"%1\""}}},
        {fineReader,
         "lkddeapp",
         {{"TIFImage.Document\\shell\\Open With FineReader\\Command", "", Quoted(fineReader) + " \"%1\""},
          {"TIFImage.Document\\shell\\Open With FineReader\\ddeexec", "", "[Open(\"%1\")]"},
          {"TIFImage.Document\\shell\\Open With FineReader\\ddeexec\\Application", "", PictureDdeService},
          {"TIFImage.Document\\shell\\Open With FineReader\\ddeexec\\Topic", "", PictureDdeTopic}}},
        {textBridgeFolder + "\\TextBridge.exe",
         "lkpictureapp",
         {{"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TextBridge Pro 9.0", "UninstallString",
           "C:\\WINDOWS\\IsUninst.exe -f\"" + textBridgeFolder + "\\Uninst.isu\""},
          {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TextBridge Pro 9.0", "DisplayName",
           "TextBridge Pro 9.0"}},
         true},
    };
}

bool Install(const App& app, const fs::path& bin) {
    fs::path native;
    std::error_code error;
    if (lk::NativePath(app.program, native) == ERROR_SUCCESS) {
        fs::create_directories(native.parent_path(), error);
        // create_symlink fails on an existing name, so an earlier link goes first. Each call
        // resets error, so the test below sees the outcome of the last one.
        fs::remove(native, error);
        fs::create_symlink(bin / app.standIn, native, error);
    }
    if (native.empty() || error) {
        std::fprintf(stderr, "lkhost: cannot install %s\n", app.program.c_str());
        return false;
    }
    // Values are written only once the link is in place, so a failed link adds no registration.
    for (const Value& value : app.values) {
        lk::RegKey key;
        const WString text = AnsiToWide(value.text);
        // Registry strings are stored with their terminating null, so it belongs to the bytes.
        const std::vector<BYTE> bytes = lk::WideBytes(WString(text) + u'\0');
        if (key.Create(app.machine ? HKEY_LOCAL_MACHINE : HKEY_CLASSES_ROOT, AnsiToWide(value.key)) !=
                ERROR_SUCCESS ||
            key.WriteValue(AnsiToWide(value.name), value.type, bytes) != ERROR_SUCCESS) {
            std::fprintf(stderr, "lkhost: cannot register %s\n", app.program.c_str());
            return false;
        }
    }
    std::printf("picture application: %s\n", app.program.c_str());
    return true;
}

}  // namespace

// Accepts both kinds of slash and cuts only the last extension: C:\Tools\edit.v2.exe gives
// edit.v2. A name whose only dot comes first, such as .profile, stays whole.
std::string ProgramName(const std::string& program) {
    const size_t cut = program.find_last_of("\\/");
    std::string name = cut == std::string::npos ? program : program.substr(cut + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool RemovePictureApps() {
    bool ok = true;
    for (const App& app : Apps()) {
        fs::path native;
        std::error_code error;
        if (lk::NativePath(app.program, native) == ERROR_SUCCESS)
            fs::remove(native, error);
        ok = !error && ok;
        // Deleting a key takes its subkeys along, and two values may share a key, so a later value
        // can find its key gone already. ERROR_FILE_NOT_FOUND therefore counts as success, which
        // also covers values that were never installed.
        for (const Value& value : app.values)
            if (LONG rc = RegDeleteTreeA(app.machine ? HKEY_LOCAL_MACHINE : HKEY_CLASSES_ROOT, value.key);
                rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
                ok = false;
    }
    return ok;
}

bool InstallPictureApps(const fs::path& bin) {
    // Install stands left of the && below, so it runs for each application even after one has
    // failed.
    bool ok = true;
    for (const App& app : Apps())
        ok = Install(app, bin) && ok;
    return ok;
}

}  // namespace lk::outside
