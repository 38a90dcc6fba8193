#include "ConfigStore/ScannerSettings.h"

#include "ConfigStore/RegKey.h"
#include "ConfigStore/StoreLayout.h"

namespace lk::config {
namespace {

constexpr DWORD kUnsetMode = 99;
constexpr DWORD kSwitchOn = 0x77;

HRESULT Result(LONG rc) {
    return rc == ERROR_SUCCESS ? S_OK : E_FAIL;
}

}  // namespace

std::string CalibrationValueName(LONG gamma) {
    return "Gamma - " + std::to_string(gamma);
}

HRESULT StoreCalibration(std::string_view scanner, LONG gamma, std::span<const BYTE> table) {
    RegKey key, profiles;
    if (key.Create(HKEY_CURRENT_USER, ScannerKeyPath(scanner)) != ERROR_SUCCESS ||
        key.SetDword("CurrentGamma", static_cast<DWORD>(gamma)) != ERROR_SUCCESS ||
        profiles.Create(key.get(), kCalibrationProfiles) != ERROR_SUCCESS)
        return E_FAIL;
    return Result(profiles.SetBinary(CalibrationValueName(gamma), table));
}

std::optional<DWORD> CurrentGamma(std::string_view scanner) {
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, ScannerKeyPath(scanner)) != ERROR_SUCCESS)
        return std::nullopt;
    return key.Dword("CurrentGamma");
}

std::optional<std::vector<BYTE>> CurrentCalibration(std::string_view scanner) {
    std::optional<DWORD> gamma = CurrentGamma(scanner);
    RegKey profiles;
    if (!gamma ||
        profiles.Open(HKEY_CURRENT_USER, ScannerKeyPath(scanner, kCalibrationProfiles)) != ERROR_SUCCESS)
        return std::nullopt;
    return profiles.Binary(CalibrationValueName(static_cast<LONG>(*gamma)));
}

std::optional<CopyFolder> ReadCopyFolder(std::string_view scanner,
                                         const std::function<std::optional<std::string>()>& makeDefault) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, ScannerKeyPath(scanner)) != ERROR_SUCCESS)
        return std::nullopt;
    CopyFolder folder;
    if (std::optional<std::string> path = key.String("CopyPath")) {
        folder.path = *path;
    } else {
        std::optional<std::string> made = makeDefault();
        if (!made || key.SetString("CopyPath", *made) != ERROR_SUCCESS ||
            key.SetDword("CopyFlags", kDefaultCopyFlags) != ERROR_SUCCESS ||
            key.SetDword("CopyCount", 0) != ERROR_SUCCESS)
            return std::nullopt;
        folder.path = *made;
    }
    folder.flags = static_cast<_LKCPYFLAG>(key.Dword("CopyFlags").value_or(0));
    folder.count = static_cast<LONG>(key.Dword("CopyCount").value_or(0));
    return folder;
}

HRESULT StoreCopyFolder(std::string_view scanner, _LKCPYFLAG flags, std::string_view path) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, ScannerKeyPath(scanner)) != ERROR_SUCCESS ||
        key.SetString("CopyPath", path) != ERROR_SUCCESS)
        return E_FAIL;
    return Result(key.SetDword("CopyFlags", flags));
}

HRESULT AddCopyCount(std::string_view scanner, LONG add) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, ScannerKeyPath(scanner)) != ERROR_SUCCESS)
        return E_FAIL;
    DWORD count = add < 0 ? 0 : key.Dword("CopyCount").value_or(0) + static_cast<DWORD>(add);
    return Result(key.SetDword("CopyCount", count));
}

HRESULT StoreUiModes(std::string_view profile, SHORT scanMode, SHORT deviceMode) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, UiProfilePath(profile)) != ERROR_SUCCESS ||
        key.SetDword("ScanMode", static_cast<DWORD>(static_cast<LONG>(scanMode))) != ERROR_SUCCESS)
        return E_FAIL;
    return Result(key.SetDword("DeviceMode", static_cast<DWORD>(static_cast<LONG>(deviceMode))));
}

std::optional<UiStartup> ReadUiStartup(std::string_view profile) {
    RegKey key;
    if (key.Create(HKEY_CURRENT_USER, UiProfilePath(profile)) != ERROR_SUCCESS)
        return std::nullopt;
    auto mode = [&](const char* name, SHORT unset) {
        DWORD value = key.Dword(name).value_or(kUnsetMode);
        return value == kUnsetMode ? unset : static_cast<SHORT>(value);
    };
    UiStartup startup;
    startup.scanMode = mode("ScanMode", 2);
    startup.deviceMode = mode("DeviceMode", 1);
    startup.iniFile = key.String("IniFile").value_or("");
    return startup;
}

std::optional<OcrFlags> ReadOcrFlags() {
    RegKey key;
    if (key.Open(HKEY_CURRENT_USER, MainKeyPath(kTextDocuments)) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<DWORD> sendEmpty = key.Dword("SendEmptyFile"), showMessages = key.Dword("ShowMessages");
    if (!sendEmpty && !showMessages)
        return std::nullopt;
    return OcrFlags{sendEmpty == kSwitchOn, showMessages == kSwitchOn};
}

}  // namespace lk::config
