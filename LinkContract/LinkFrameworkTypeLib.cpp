#include "LinkContract/LinkFrameworkTypeLib.h"

#include <array>

#include "Platform/Base/Text.h"
#include "Platform/Com/Picture.h"

namespace {

using namespace lk::com;

// The members' names as the description holds them (UTF-16, for as long as the module lives).
WStringView MemberName(size_t slot) {
    static const auto names = [] {
        std::array<WString, IPicdockLinkMembers.size()> wide;
        for (size_t k = 0; k < wide.size(); ++k)
            wide[k] = Utf8ToWide(IPicdockLinkMembers[k].name);
        return wide;
    }();
    return names[slot];
}

// The member in that slot of IPicdockLink, calling M; its name, dispatch id and kind come from
// IPicdockLinkMembers.
template <auto M>
MethodDesc Member(size_t slot, std::vector<ParamDesc> params) {
    const InterfaceMember& member = IPicdockLinkMembers[slot];
    auto make = member.invokeKind == DISPATCH_PROPERTYGET ? &PropertyGet<M> : &Method<M>;
    return make(MemberName(slot), member.memid, std::move(params), {});
}

// The flag getters share one shape: a link id in, an I4 of 1 or 0 out.
template <auto M>
MethodDesc FlagGetter(size_t slot) {
    return Member<M>(slot, {In(u"currentlink", VT_UI4), RetVal(u"pVal", VT_I4)});
}

std::vector<MethodDesc> PicdockLinkMethods() {
    using L = IPicdockLink;
    return {
        Member<&L::get_NativeExtensions>(0, {In(u"currentlink", VT_UI4), RetVal(u"extensions", VT_BSTR)}),
        FlagGetter<&L::get_Image_TIFF_G4>(1),
        FlagGetter<&L::get_Image_JPEG>(2),
        FlagGetter<&L::get_Image_GIF>(3),
        FlagGetter<&L::get_Text_HTML>(4),
        FlagGetter<&L::get_Text_ASCII>(5),
        FlagGetter<&L::get_Text_RTL>(6),
        FlagGetter<&L::get_AcceptAll>(7),
        FlagGetter<&L::get_AcceptStack>(8),
        Member<&L::GetFirstLink>(9, {In(u"pUnk", VT_UNKNOWN), RetVal(u"value", VT_UI4)}),
        Member<&L::GetNextLink>(10, {In(u"currentlink", VT_UI4), RetVal(u"nextlink", VT_UI4)}),
        Member<&L::GetLinkName>(11, {In(u"currentlink", VT_UI4), RetVal(u"name", VT_BSTR)}),
        Member<&L::GetLinkPresentation>(
            12, {In(u"currentlink", VT_UI4), RetVal(u"pPicture", VT_USERDEFINED, u"IPicture")}),
        Member<&L::ShowContextMenu>(13, {In(u"selecteditemsCount", VT_UI4), In(u"pUnk", VT_UNKNOWN),
                                         In(u"hwnd", VT_UI4), InOut(u"specialhandling", VT_UI4)}),
        Member<&L::GetPropertiesGUID>(14, {RetVal(u"guid", VT_USERDEFINED, u"GUID")}),
        Member<&L::StartTransfer>(15, {In(u"pUnk", VT_UNKNOWN)}),
        Member<&L::ExecuteTransfer>(16, {In(u"linkid", VT_UI4), In(u"pUnk", VT_UNKNOWN), In(u"hwnd", VT_UI4),
                                         InOut(u"specialhandling", VT_UI4)}),
        Member<&L::GetVersion>(17, {RetVal(u"version", VT_UI4)}),
        Member<&L::GetLinkType>(18, {RetVal(u"type", VT_UI4)}),
        Member<&L::GetConfigurationGUID>(19, {RetVal(u"guid", VT_USERDEFINED, u"GUID")}),
        Member<&L::GetLinkPreferences>(
            20, {In(u"link", VT_BSTR), RetVal(u"prefs", VT_USERDEFINED, u"_LKPREFCONFIG")}),
    };
}

TypeLibDesc Describe() {
    return {
        .name = u"LINKFRAMEWORKLib",
        .libid = LIBID_LINKFRAMEWORKLib,
        .help = u"LinkFrameWork 1.0 Type Library",
        .types = {{.kind = TKIND_INTERFACE,
                   .name = u"IPicdockLink",
                   .guid = IID_IPicdockLink,
                   .help = u"IPicdockLink Interface",
                   .flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION,
                   .base = IID_IDispatch,
                   .methods = PicdockLinkMethods()},
                  {.kind = TKIND_RECORD,
                   .name = u"_LKPREFCONFIG",
                   .fields = {{u"PrefDataType", VT_USERDEFINED, u"_LKPREFMODE"},
                              {u"PrefXresolution", VT_I4},
                              {u"PrefYresolution", VT_I4},
                              {u"PrefPageWidth", VT_I4},
                              {u"PrefPageHeight", VT_I4}}},
                  {.kind = TKIND_ENUM,
                   .name = u"_LKPREFMODE",
                   .constants = {{u"LKPREFMODE_BITONAL", LKPREFMODE_BITONAL},
                                 {u"LKPREFMODE_GREY", LKPREFMODE_GREY},
                                 {u"LKPREFMODE_COLOR", LKPREFMODE_COLOR}}},
                  {.kind = TKIND_COCLASS,
                   .name = u"PicdockLink",
                   .guid = CLSID_PicdockLink,
                   .help = u"PicdockLink Class",
                   .flags = TYPEFLAG_FCANCREATE,
                   .defaultInterface = IID_IPicdockLink},
                  {.kind = TKIND_COCLASS,
                   .name = u"LinkProperties",
                   .guid = CLSID_LinkProperties,
                   .help = u"LinkProperties Class",
                   .flags = TYPEFLAG_FCANCREATE,
                   .defaultInterface = IID_IUnknown}},
    };
}

}  // namespace

const TypeLibDesc& LinkFrameworkTypeLib() {
    static const TypeLibDesc library = Describe();
    return library;
}

lk::Resource LinkFrameworkTypeLibResource() {
    return lk::Resource::Of(1, LinkFrameworkTypeLib(), LinkFrameworkTypeLibLanguage);
}
