// Where the store keeps things below HKEY_CURRENT_USER, and the check that every name from
// outside passes before it becomes a key name.
#pragma once

#include <string>
#include <string_view>

namespace lk::config {

inline constexpr char kMainKey[] = "Software\\Qelvane\\Larkspan 4.0";
inline constexpr char kBackupKey[] = "Software\\Qelvane Backup";

inline constexpr char kScanProfiles[] = "ScanProfiles";
inline constexpr char kEventProfiles[] = "EventProfiles";
inline constexpr char kCalibrationProfiles[] = "CalibrationProfiles";
inline constexpr char kTwainSettings[] = "TwainSettings";
inline constexpr char kUiInterfaceProfiles[] = "UIInterfaceProfiles";
inline constexpr char kLinkManager[] = "LinkManager 4.0";
inline constexpr char kTextDocuments[] = "LinkManager 4.0\\Text Documents";
inline constexpr char kLinkProfiles[] = "LinkProfiles";

// Longest names a key may have: the registry's limit, and the record fields' (the arrays less
// their NUL).
inline constexpr size_t kMaxKeyName = 255;
inline constexpr size_t kMaxConfigKeyName = 39;
inline constexpr size_t kMaxEventKeyName = 31;

// True when `name` is one key name the registry takes (lk::IsKeyName) of at most maxLength
// bytes. Scanner, configuration, event and profile names from callers pass here before they
// become part of a key path; where a name becomes a file name, lk::IsFileName rules as well.
bool IsStoreKeyName(std::string_view name, size_t maxLength = kMaxKeyName);

// "<main key>\<sub>".
std::string MainKeyPath(std::string_view sub);
// "<main key>\UIInterfaceProfiles\<profile>", or "UIInterfaceProfiles" itself for no profile.
std::string UiProfilePath(std::string_view profile);

// "<main key>\<scanner>" and "<main key>\<scanner>\<sub>".
std::string ScannerKeyPath(std::string_view scanner);
std::string ScannerKeyPath(std::string_view scanner, std::string_view sub);

}  // namespace lk::config
