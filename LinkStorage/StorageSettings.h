// The destinations of the Storage link and their settings: the list that each GetFirstLink
// builds from the registry under the host's base key (writing the defaults back on first use),
// and the settings a scan configuration keeps for the folder destination in a key of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LinkStorage/StorageIds.h"
#include "Platform/Base/Types.h"

// Folder layouts of the staged documents.
enum StorageLayout : LONG {
    LayoutRoot = 0,
    LayoutWeek = 1,
    LayoutMonth = 2,
    LayoutType = 4,
};

inline constexpr std::string_view StorageExtensions =
    "BMP,TIF,GIF,PNG,JPG,TXT,DOC,DOCX,CSV,PDF,SPDF,IPDF,XLS,RTF,HTML";

// Registry switches stored as 119 (on) and 153 (off).
inline constexpr DWORD SwitchOn = 119;
inline constexpr DWORD SwitchOff = 153;

struct StorageLinkEntry {
    std::string extensions{StorageExtensions};
    std::string name;
    DWORD kind = KindFolder;
    // Every format flag of this link is on.
    LONG acceptAll = 1, acceptStack = 1, tiffG4 = 1, jpeg = 1, gif = 1, html = 1, ascii = 1, rtl = 1;
    std::string location;
    LONG layout = LayoutType;
    bool notify5Inch = true;
    bool notify3Inch = false;  // stored only
    bool cd = false;
    bool openFolder = true;
    bool promptForLocation = false;  // stored only
    bool useMove = false;
};

// The three switches of the "Transfer to Storage" key, which a configuration's own key falls
// back to.
struct StorageDefaults {
    bool openFolder = true;
    bool promptForLocation = false;
    bool useMove = false;
};

// The layout whose display text (in the current language, compared without regard to case)
// the text is; any other text is the layout by type.
LONG LayoutFromText(std::string_view text);

// The display text of a layout.
std::string LayoutText(LONG layout);

// Rebuilds list from base + "\Storage" (an HKCU-relative path), creating the keys and writing
// their values back; a key that cannot be created leaves the list without its destination.
void LoadStorageLinks(const std::string& base, std::vector<StorageLinkEntry>& list,
                      StorageDefaults& defaults);

// Applies the values present in the HKCU-relative key to the entry; the three switches fall
// back to the defaults when missing or not REG_DWORD. Nothing changes when the key is missing.
void LoadDestinationSettings(const std::string& key, StorageLinkEntry& entry,
                             const StorageDefaults& defaults);

// The recorder's drive ("E:") when the shell's CD burning object reports a recordable drive;
// empty otherwise.
std::string RecorderDrive();

// The system's CD burning area, created when missing.
std::string CdBurnArea();
