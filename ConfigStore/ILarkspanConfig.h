// ILarkspanConfig, the one interface of the configuration store object LarkspanConfig, through
// which the scanning side, the link pages and the links read and write the suite's per-user and
// per-scanner values. Records cross it by pointer and are copied whole.
#pragma once

#include <array>

#include "ConfigStore/ConfigRecords.h"
#include "LinkContract/InterfaceMember.h"
#include "Platform/Com/Automation.h"

// The link manager's link cache, a compound file; declared by the COM layer.
struct IStorage;

// These identifiers are part of the binary contract: clients built with the old values will not
// find the library or class under new ones.
inline constexpr GUID LIBID_LKREGISTRY = MakeGuid("{8F22CE5C-19F0-4FEB-B5CA-B942253AFC90}");
inline constexpr CLSID CLSID_LarkspanConfig = MakeGuid("{AB5E8EFC-1FCD-4940-B2A5-C3F5FCD7255B}");

// Callers and the object share this vtable layout. IUnknown takes slots 0 to 2, so LoadLinkInfo is
// slot 3 and DeleteConfigRegistryValue slot 40. Inserting, removing or reordering a method, or
// changing its parameters, breaks binaries built against the interface, and ILarkspanConfigMembers
// below has to follow the same order.
struct ILarkspanConfig : IUnknown {
    static constexpr IID iid = MakeGuid("{EFFA27A2-7AFA-414E-8856-F227100863F9}");
    virtual HRESULT LoadLinkInfo(LONG Refresh, IStorage** pStore) = 0;
    // Loading is more than a read: LoadConfigs in RecordStore.cpp deletes configuration keys whose
    // "Flags" is missing, not a DWORD or marks a new copy, and writes a missing "Index".
    virtual HRESULT LoadConfigInfo(BSTR hardware, _LKCNFGFLAG flags, LONG* count) = 0;
    // The record is not const. StoreConfig in RecordStore.cpp fills an empty keyname with a new
    // GUID text whose braces become "*", 38 characters that fit the 40-byte field with their NUL.
    virtual HRESULT StoreConfigInfo(BSTR hardware, _LKCONFIG* config) = 0;
    // The active copy stays the store's; callers change it in place.
    virtual HRESULT GetActiveConfig(_LKCONFIG** pconfig) = 0;
    // Takes no record because edits are made directly in the copy that GetActiveConfig hands out.
    virtual HRESULT StoreActiveConfig() = 0;
    // LoadConfigs sorts by the stored "Index", which may have gaps or duplicates, so a record's
    // position can differ from its Index field: stored values 0, 2, 2 stand at positions 0, 1, 2.
    virtual HRESULT SetActiveConfig(LONG Index) = 0;
    // The caller supplies room for a whole _LKCONFIG, 1516 bytes, unlike GetActiveConfig, which
    // returns a pointer to the store's copy.
    virtual HRESULT GetConfig(LONG Index, _LKCONFIG* pconfig) = 0;
    virtual HRESULT DeleteConfigInfo(LONG Index) = 0;
    // LoadEvents keeps the event keys that match a button name without regard to case; an empty
    // button list lets every key through.
    virtual HRESULT LoadEventInfo(BSTR hardware, LONG* count) = 0;
    virtual HRESULT GetEvent(LONG Index, _LKEVENT* pevent) = 0;
    // StoreEvent makes up no key name, so keyname must be filled in beforehand, unlike for a
    // configuration.
    virtual HRESULT StoreEventInfo(BSTR hardware, _LKEVENT* pevent) = 0;
    // The names here are ANSI text, not BSTR as in LoadEventInfo, so the two kinds of string
    // cannot be interchanged.
    virtual HRESULT GetEventDetails(LPSTR hw, LPSTR event, _LKEVENT* pevent) = 0;
    virtual HRESULT GetConfigDetails(LPSTR hw, LPSTR config, _LKCONFIG* pconfig) = 0;
    virtual HRESULT SetActiveHardware(GUID hwguid, LPSTR hwname) = 0;
    virtual HRESULT StoreCalibrationData(BSTR hwname, LONG gamma, LONG size, BYTE* data) = 0;
    // The size goes in by value, so the method has no way to report a different length through it.
    virtual HRESULT GetCalibrationData(BSTR name, LONG size, BYTE* data) = 0;
    virtual HRESULT GetLinkEngineContainer(BSTR name, BSTR* container) = 0;
    // LinkEngineClasses lists the class from the link manager's "GUID" value first, when there is
    // one, then the category's classes without repeating it.
    virtual HRESULT GetLinkEngineCLSID(ULONG Index, GUID* clsid) = 0;
    virtual HRESULT GetLinkCustomProfile(BSTR* path) = 0;
    virtual HRESULT SetUIInterfaceProfile(BSTR profile) = 0;
    virtual HRESULT CanUIInterfaceCloseOnScan(LONG* closeUI) = 0;
    virtual HRESULT UIInterfaceSaveSettings(SHORT scanmode, SHORT devicemode) = 0;
    virtual HRESULT UIInterfaceStartupSettings(BSTR hwname, SHORT* scanmode, SHORT* devicemode,
                                               BSTR* configfile) = 0;
    virtual HRESULT GetUIInterfaceProfile(BSTR* path) = 0;
    virtual HRESULT CopyToFolderSettings(BSTR hwname, _LKCPYFLAG* flag, BSTR* path, LONG* count) = 0;
    virtual HRESULT StoreCopyFolderOptions(BSTR hwname, _LKCPYFLAG flags, BSTR path) = 0;
    virtual HRESULT UpdateCopyCount(BSTR hwname, LONG addcopy) = 0;
    virtual HRESULT GetTwainConfigurationFile(BSTR hwname, BSTR* configfile) = 0;
    // The spelling is repeated in the name table below, so a change here must be made there too.
    virtual HRESULT GetDefualtGamma(BSTR hwname, LONG* gamma) = 0;
    virtual HRESULT GetLKInstallFolder(BSTR* folder) = 0;
    virtual HRESULT GetOCRFlags(LONG* lSendEmptyFile, LONG* lShowMessages) = 0;
    // LocateValue defines the text form: "EventProfiles\Scan\Link" means value "Link" of event
    // "Scan", while a plain "Link" means that value of the active configuration.
    virtual HRESULT GetConfigRegistryString(BSTR Value, BSTR* pValue) = 0;
    virtual HRESULT SetConfigRegistryString(BSTR Value, BSTR NewValue) = 0;
    virtual HRESULT GetConfigRegistryDWORD(BSTR Value, ULONG* pValue) = 0;
    virtual HRESULT SetConfigRegistryDWORD(BSTR Value, ULONG NewValue) = 0;
    // The data come in a block from the task allocator that the caller frees.
    virtual HRESULT GetConfigRegistryBinary(BSTR Value, BYTE** pValue, LONG* pSize) = 0;
    virtual HRESULT SetConfigRegistryBinary(BSTR Value, BYTE* pNewValue, LONG lSize) = 0;
    // LocateDeletion takes everything after "EventProfiles\" as the event name, because the value
    // comes separately. A Subpath without a backslash does not affect the choice of key; Value's
    // "Default/" prefix does.
    virtual HRESULT DeleteConfigRegistryValue(BSTR Subpath, BSTR Value) = 0;
};
inline constexpr IID IID_ILarkspanConfig = ILarkspanConfig::iid;

// The members in slot order, with the member ids a type library gives the methods of an
// interface derived from IUnknown (0x60010000 onwards, after IUnknown's 0x60000000 range).
inline constexpr MEMBERID LarkspanConfigFirstMemberId = 0x60010000;
// The table is built at compile time. Both counts of 38 must grow with the interface.
inline constexpr std::array<InterfaceMember, 38> ILarkspanConfigMembers = [] {
    // Position sets the member id: LoadLinkInfo at 0 gets 0x60010000, GetConfig at 6 gets
    // 0x60010006 and DeleteConfigRegistryValue at 37 gets 0x60010025. A name out of order would
    // give its id to another method.
    constexpr std::array<std::string_view, 38> names{"LoadLinkInfo",
                                                     "LoadConfigInfo",
                                                     "StoreConfigInfo",
                                                     "GetActiveConfig",
                                                     "StoreActiveConfig",
                                                     "SetActiveConfig",
                                                     "GetConfig",
                                                     "DeleteConfigInfo",
                                                     "LoadEventInfo",
                                                     "GetEvent",
                                                     "StoreEventInfo",
                                                     "GetEventDetails",
                                                     "GetConfigDetails",
                                                     "SetActiveHardware",
                                                     "StoreCalibrationData",
                                                     "GetCalibrationData",
                                                     "GetLinkEngineContainer",
                                                     "GetLinkEngineCLSID",
                                                     "GetLinkCustomProfile",
                                                     "SetUIInterfaceProfile",
                                                     "CanUIInterfaceCloseOnScan",
                                                     "UIInterfaceSaveSettings",
                                                     "UIInterfaceStartupSettings",
                                                     "GetUIInterfaceProfile",
                                                     "CopyToFolderSettings",
                                                     "StoreCopyFolderOptions",
                                                     "UpdateCopyCount",
                                                     "GetTwainConfigurationFile",
                                                     "GetDefualtGamma",
                                                     "GetLKInstallFolder",
                                                     "GetOCRFlags",
                                                     "GetConfigRegistryString",
                                                     "SetConfigRegistryString",
                                                     "GetConfigRegistryDWORD",
                                                     "SetConfigRegistryDWORD",
                                                     "GetConfigRegistryBinary",
                                                     "SetConfigRegistryBinary",
                                                     "DeleteConfigRegistryValue"};
    std::array<InterfaceMember, 38> members{};
    for (size_t k = 0; k < names.size(); ++k)
        members[k] = {names[k], static_cast<MEMBERID>(LarkspanConfigFirstMemberId + k), DISPATCH_METHOD};
    return members;
}();
