/*
 * Turns the registry tree below the base key's Storage key into the list of destinations, and
 * overlays a scan configuration's own key on one entry. LoadStorageLinks fills a common entry from
 * the root key, hands a copy to the folder destination and then one to the CD destination, so the
 * folder comes first when both can be made. The folder's three switches travel to the CD entry
 * through StorageDefaults. Layouts are stored as display text, so reading them depends on the
 * current UI language.
 */
#include "LinkStorage/StorageSettings.h"

#include <array>

#include "LinkStorage/ShellInterfaces.h"
#include "LinkStorage/StorageStrings.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Files/KnownFolders.h"
#include "Platform/Registry/RegKey.h"

namespace {

constexpr WStringView kSelectedLayout = u"lkStorage_SelectedLayout";
constexpr WStringView kNotify5Inch = u"lkStorage_NotifyReadyToBurn5inch";
constexpr WStringView kNotify3Inch = u"lkStorage_NotifyReadyToBurn3inch";
constexpr WStringView kLocation = u"lkStorage_Location";
constexpr WStringView kName = u"lkStorage_name";
constexpr WStringView kOpenFolder = u"lkStorage_OpenFolder";
constexpr WStringView kPrompt = u"lkStorage_PromptForLocation";
constexpr WStringView kUseMove = u"lkStorage_UseMove";
constexpr std::string_view kArchiveFolder = "My Larkspan Archive";

// The layouts in the order their texts are compared.
struct LayoutName {
    UINT text;
    LONG layout;
};
constexpr std::array<LayoutName, 4> kLayouts{{
    {IDS_LAYOUT_ROOT, LayoutRoot},
    {IDS_LAYOUT_MONTH, LayoutMonth},
    {IDS_LAYOUT_TYPE, LayoutType},
    {IDS_LAYOUT_WEEK, LayoutWeek},
}};

// On failure the text is left as it was, so callers can keep an earlier value or put in a default.
// A value of 300 characters comes back as its first 259, which leaves room for the terminator in a
// MAX_PATH buffer.
bool ReadText(const lk::RegKey& key, WStringView name, std::string& text) {
    WString value;
    if (key.ReadString(name, value) != ERROR_SUCCESS)
        return false;
    if (value.size() >= MAX_PATH)
        value.resize(MAX_PATH - 1);
    text = WideToAnsi(value);
    return true;
}

// A REG_DWORD switch that is on only at 1; the fallback when missing or of another type.
bool ReadSwitch(const lk::RegKey& key, WStringView name, bool fallback) {
    DWORD value = 0;
    // The fallback stands in only for a value that cannot be read as a DWORD. A stored 119, the
    // "on" of the notice switches, counts as off here.
    return key.ReadDword(name, value) == ERROR_SUCCESS ? value == 1 : fallback;
}

void WriteSwitch(lk::RegKey& key, WStringView name, bool on) {
    key.WriteDword(name, on ? 1 : 0);
}

// The result of CreateDirectoryA is not looked at, because the folder usually exists already; the
// path is returned either way. Without a documents folder the result is empty.
std::string DefaultArchive() {
    std::string documents = lk::KnownFolderPath(CSIDL_PERSONAL);
    if (documents.empty())
        return {};
    std::string archive = documents + "\\" + std::string(kArchiveFolder);
    CreateDirectoryA(archive.c_str(), nullptr);
    return archive;
}

// The entry comes by value with the layout and notices already set. Everything read or defaulted
// is written back, so the key is complete after the first load and odd switch values are
// normalised: a stored 5 reads as off and is saved as 0.
void AddFolderDestination(lk::RegKey& storage, StorageLinkEntry entry, std::vector<StorageLinkEntry>& list,
                          StorageDefaults& defaults) {
    // The name is taken from the string table on each load, not from the registry, so the stored
    // name follows the UI language.
    entry.name = LoadStorageString(IDS_FOLDER_LINK_NAME);
    entry.kind = KindFolder;
    if (!ReadText(storage, kLocation, entry.location))
        entry.location = DefaultArchive();
    entry.openFolder = ReadSwitch(storage, kOpenFolder, true);
    entry.promptForLocation = ReadSwitch(storage, kPrompt, false);
    entry.useMove = ReadSwitch(storage, kUseMove, false);
    defaults = {entry.openFolder, entry.promptForLocation, entry.useMove};
    storage.WriteString(kLocation, AnsiToWide(entry.location));
    storage.WriteString(kName, AnsiToWide(entry.name));
    WriteSwitch(storage, kOpenFolder, entry.openFolder);
    WriteSwitch(storage, kPrompt, entry.promptForLocation);
    WriteSwitch(storage, kUseMove, entry.useMove);
    list.push_back(std::move(entry));
}

// With no recorder the key stays without new values and the list without the entry. The location
// is the system's burning area whatever the key holds, and the drive is appended to the name:
// "Burn to CD-ROM  " and "E:" give "Burn to CD-ROM  E:".
void AddCdDestination(lk::RegKey& cdrom, StorageLinkEntry entry, std::vector<StorageLinkEntry>& list) {
    std::string drive = RecorderDrive();
    if (drive.empty())
        return;
    entry.name = LoadStorageString(IDS_CD_LINK_NAME) + drive;
    entry.kind = KindCd;
    entry.location = CdBurnArea();
    entry.cd = true;
    cdrom.WriteString(kLocation, AnsiToWide(entry.location));
    cdrom.WriteString(kName, AnsiToWide(entry.name));
    list.push_back(std::move(entry));
}

}  // namespace

// A layout saved under another UI language usually matches none of the current texts and so falls
// back to the layout by type.
LONG LayoutFromText(std::string_view text) {
    for (const LayoutName& layout : kLayouts)
        if (EqualsNoCase(text, LoadStorageString(layout.text)))
            return layout.layout;
    return LayoutType;
}

std::string LayoutText(LONG layout) {
    for (const LayoutName& name : kLayouts)
        if (name.layout == layout)
            return LoadStorageString(name.text);
    return LoadStorageString(IDS_LAYOUT_TYPE);
}

std::string RecorderDrive() {
    ComPtr<ICDBurn> burner;
    if (FAILED(CoCreateInstance(CLSID_CDBurn, nullptr, CLSCTX_INPROC_SERVER, ICDBurn::iid, burner.AsOut())))
        return {};
    BOOL present = FALSE;
    if (FAILED(burner->HasRecordableDrive(&present)) || !present)
        return {};
    // Four characters hold a root such as "E:\" and its terminator; the last one is zeroed below
    // so that the conversion cannot run past the array.
    std::array<WCHAR, 4> drive{};
    if (FAILED(burner->GetRecorderDriveLetter(drive.data(), static_cast<UINT>(drive.size()))))
        return {};
    drive.back() = 0;
    std::string text = WideToAnsi(WStringView(drive.data()));
    return text.substr(0, 2);
}

std::string CdBurnArea() {
    return lk::KnownFolderPath(CSIDL_CDBURN_AREA);
}

void LoadStorageLinks(const std::string& base, std::vector<StorageLinkEntry>& list,
                      StorageDefaults& defaults) {
    // Clearing comes before the key is opened, so a failure leaves an empty list and not the one
    // from an earlier call.
    list.clear();
    lk::RegKey root;
    if (root.Create(HKEY_CURRENT_USER, AnsiToWide(base + "\\Storage"), KEY_READ | KEY_WRITE) != ERROR_SUCCESS)
        return;
    StorageLinkEntry entry;
    std::string layout;
    if (ReadText(root, kSelectedLayout, layout))
        entry.layout = LayoutFromText(layout);
    DWORD value = 0;
    // The two notices default in opposite ways: the 5 inch one is on unless 153 is stored, the 3
    // inch one off unless 119 is stored. A missing value or a 0 therefore gives on for the first
    // and off for the second.
    entry.notify5Inch = !(root.ReadDword(kNotify5Inch, value) == ERROR_SUCCESS && value == SwitchOff);
    entry.notify3Inch = root.ReadDword(kNotify3Inch, value) == ERROR_SUCCESS && value == SwitchOn;

    lk::RegKey storage;
    if (storage.Create(root.Handle(), u"Storage", KEY_READ | KEY_WRITE) == ERROR_SUCCESS)
        AddFolderDestination(storage, entry, list, defaults);
    // AddFolderDestination changed only its own copy of the entry, so the switches are brought
    // over from the defaults for the CD destination.
    entry.openFolder = defaults.openFolder;
    entry.promptForLocation = defaults.promptForLocation;
    entry.useMove = defaults.useMove;
    lk::RegKey cdrom;
    if (cdrom.Create(root.Handle(), u"CDROM", KEY_READ | KEY_WRITE) == ERROR_SUCCESS)
        AddCdDestination(cdrom, entry, list);
}

void LoadDestinationSettings(const std::string& key, StorageLinkEntry& entry,
                             const StorageDefaults& defaults) {
    lk::RegKey settings;
    if (settings.Open(HKEY_CURRENT_USER, AnsiToWide(key), KEY_READ) != ERROR_SUCCESS)
        return;
    std::string text;
    // A stored text that matches no layout still replaces the entry's layout, with the layout by
    // type; only a value that cannot be read leaves it alone.
    if (ReadText(settings, kSelectedLayout, text))
        entry.layout = LayoutFromText(text);
    if (ReadText(settings, kLocation, text))
        entry.location = text;
    // Unlike layout and location, a missing switch does not keep the entry's value: it takes the
    // one in defaults.
    entry.openFolder = ReadSwitch(settings, kOpenFolder, defaults.openFolder);
    entry.promptForLocation = ReadSwitch(settings, kPrompt, defaults.promptForLocation);
    entry.useMove = ReadSwitch(settings, kUseMove, defaults.useMove);
}
