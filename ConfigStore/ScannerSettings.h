// The per-scanner values beside the records: calibration tables, the copy folder and its
// counter, the UI-interface profiles and the link manager's text-document switches.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigStore/ConfigEnums.h"
#include "Platform/Base/Errors.h"

namespace lk::config {

// "CurrentGamma" = gamma and the table as "CalibrationProfiles\Gamma - <gamma>".
HRESULT StoreCalibration(std::string_view scanner, LONG gamma, std::span<const BYTE> table);
std::optional<DWORD> CurrentGamma(std::string_view scanner);
// The table of the scanner's current gamma, when both are there.
std::optional<std::vector<BYTE>> CurrentCalibration(std::string_view scanner);
std::string CalibrationValueName(LONG gamma);

struct CopyFolder {
    std::string path;
    _LKCPYFLAG flags = static_cast<_LKCPYFLAG>(0);
    LONG count = 0;
};
// The scanner's copy folder; on first use the folder `makeDefault` makes, with the default layout
// and a count of 0, written to the scanner's key. Nothing when the key or the default folder
// cannot be had.
std::optional<CopyFolder> ReadCopyFolder(std::string_view scanner,
                                         const std::function<std::optional<std::string>()>& makeDefault);
HRESULT StoreCopyFolder(std::string_view scanner, _LKCPYFLAG flags, std::string_view path);
// Adds to "CopyCount"; a negative addition resets it to 0.
HRESULT AddCopyCount(std::string_view scanner, LONG add);

inline constexpr _LKCPYFLAG kDefaultCopyFlags = LKCPYFLAG_BYMONTH | LKCPYFLAG_BYTYPE;

// "ScanMode" and "DeviceMode" of a UI profile.
HRESULT StoreUiModes(std::string_view profile, SHORT scanMode, SHORT deviceMode);
struct UiStartup {
    SHORT scanMode = 2;
    SHORT deviceMode = 1;
    std::string iniFile;
};
// The profile's start-up values (99 or missing modes become 2 and 1).
std::optional<UiStartup> ReadUiStartup(std::string_view profile);

struct OcrFlags {
    LONG sendEmptyFile = 0;
    LONG showMessages = 0;
};
// The link manager's text-document switches, each on only at 0x77; nothing when neither is there.
std::optional<OcrFlags> ReadOcrFlags();

}  // namespace lk::config
