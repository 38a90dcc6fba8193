// The interface through which the link manager drives every link object, with the records it
// passes. The type library LINKFRAMEWORKLib describes them; every link compiles against this
// header, so the IIDs, dispatch ids and layouts here are the ones the host expects.
#pragma once

#include <array>

#include "LinkContract/InterfaceMember.h"
#include "Platform/Com/Automation.h"

// The OLE picture of a destination's icon; declared by the COM layer.
struct IPicture;

inline constexpr GUID LIBID_LINKFRAMEWORKLib = MakeGuid("{3D9FD6DE-605D-40A2-A484-4A95E74B4883}");

// The colour mode a link prefers for its scans.
enum _LKPREFMODE : DWORD {
    LKPREFMODE_BITONAL = 1,
    LKPREFMODE_GREY = 2,
    LKPREFMODE_COLOR = 4,
};

struct _LKPREFCONFIG {
    _LKPREFMODE PrefDataType;
    LONG PrefXresolution;
    LONG PrefYresolution;
    LONG PrefPageWidth;
    LONG PrefPageHeight;
};
static_assert(sizeof(_LKPREFCONFIG) == 20);

// Dual interface: the members follow the seven slots of IDispatch.
struct IPicdockLink : IDispatch {
    static constexpr IID iid = MakeGuid("{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}");
    virtual HRESULT get_NativeExtensions(ULONG currentlink, BSTR* extensions) = 0;
    virtual HRESULT get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_Image_JPEG(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_Image_GIF(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_Text_HTML(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_Text_ASCII(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_Text_RTL(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_AcceptAll(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT get_AcceptStack(ULONG currentlink, LONG* pVal) = 0;
    virtual HRESULT GetFirstLink(IUnknown* pUnk, ULONG* value) = 0;
    virtual HRESULT GetNextLink(ULONG currentlink, ULONG* nextlink) = 0;
    virtual HRESULT GetLinkName(ULONG currentlink, BSTR* name) = 0;
    virtual HRESULT GetLinkPresentation(ULONG currentlink, IPicture** pPicture) = 0;
    virtual HRESULT ShowContextMenu(ULONG selecteditemsCount, IUnknown* pUnk, ULONG hwnd,
                                    ULONG* specialhandling) = 0;
    virtual HRESULT GetPropertiesGUID(GUID* guid) = 0;
    virtual HRESULT StartTransfer(IUnknown* pUnk) = 0;
    virtual HRESULT ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG hwnd, ULONG* specialhandling) = 0;
    virtual HRESULT GetVersion(ULONG* version) = 0;
    virtual HRESULT GetLinkType(ULONG* type) = 0;
    virtual HRESULT GetConfigurationGUID(GUID* guid) = 0;
    virtual HRESULT GetLinkPreferences(BSTR link, _LKPREFCONFIG* prefs) = 0;
};
inline constexpr IID IID_IPicdockLink = IPicdockLink::iid;

// The dispatch side of IPicdockLink, in slot order.
inline constexpr std::array<InterfaceMember, 21> IPicdockLinkMembers{{
    {"NativeExtensions", 2, DISPATCH_PROPERTYGET}, {"Image_TIFF_G4", 3, DISPATCH_PROPERTYGET},
    {"Image_JPEG", 4, DISPATCH_PROPERTYGET},       {"Image_GIF", 5, DISPATCH_PROPERTYGET},
    {"Text_HTML", 6, DISPATCH_PROPERTYGET},        {"Text_ASCII", 7, DISPATCH_PROPERTYGET},
    {"Text_RTL", 8, DISPATCH_PROPERTYGET},         {"AcceptAll", 9, DISPATCH_PROPERTYGET},
    {"AcceptStack", 10, DISPATCH_PROPERTYGET},     {"GetFirstLink", 11, DISPATCH_METHOD},
    {"GetNextLink", 12, DISPATCH_METHOD},          {"GetLinkName", 13, DISPATCH_METHOD},
    {"GetLinkPresentation", 14, DISPATCH_METHOD},  {"ShowContextMenu", 15, DISPATCH_METHOD},
    {"GetPropertiesGUID", 16, DISPATCH_METHOD},    {"StartTransfer", 17, DISPATCH_METHOD},
    {"ExecuteTransfer", 18, DISPATCH_METHOD},      {"GetVersion", 19, DISPATCH_METHOD},
    {"GetLinkType", 20, DISPATCH_METHOD},          {"GetConfigurationGUID", 21, DISPATCH_METHOD},
    {"GetLinkPreferences", 22, DISPATCH_METHOD},
}};
