// The Registry server: the LarkspanConfig class, its AppID and class scripts, and the LKREGISTRY
// type library that describes the store's records, enumerations and interface.
#include "ConfigStore/CLarkspanConfig.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

using namespace lk::com;

const WString kAppIdText = lk::link::AppIdScriptText(u"Registry");
const RegistryScript kAppIdScript{kAppIdText};

// The class names no AppID.
const RegistryScript kLarkspanConfigScript{
    uR"(HKCR
{
  QelLk4.EventConfig.1 = s 'LarkspanConfig Class'
  {
    CLSID = s '{AB5E8EFC-1FCD-4940-B2A5-C3F5FCD7255B}'
  }
  QelLk4.EventConfig = s 'LarkspanConfig Class'
  {
    CLSID = s '{AB5E8EFC-1FCD-4940-B2A5-C3F5FCD7255B}'
    CurVer = s 'QelLk4.EventConfig.1'
  }
  NoRemove CLSID
  {
    ForceRemove '{AB5E8EFC-1FCD-4940-B2A5-C3F5FCD7255B}' = s 'LarkspanConfig Class'
    {
      ProgID = s 'QelLk4.EventConfig.1'
      VersionIndependentProgID = s 'QelLk4.EventConfig'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Both'
      }
      'TypeLib' = s '{8F22CE5C-19F0-4FEB-B5CA-B942253AFC90}'
    }
  }
})"};

// The enumerators in type-library order.
const TypeDesc kFlagEnum{.kind = TKIND_ENUM,
                         .name = u"_LKCNFGFLAG",
                         .constants = {{u"LKCNFGFLAG_UNDEF", LKCNFGFLAG_UNDEF},
                                       {u"LKCNFGFLAG_IMAGES", LKCNFGFLAG_IMAGES},
                                       {u"LKCNFGFLAG_TEXT", LKCNFGFLAG_TEXT},
                                       {u"LKCNFGFLAG_PDF", LKCNFGFLAG_PDF},
                                       {u"LKCNFGFLAG_EMAIL", LKCNFGFLAG_EMAIL},
                                       {u"LKCNFGFLAG_FAX", LKCNFGFLAG_FAX},
                                       {u"LKCNFGFLAG_COPY", LKCNFGFLAG_COPY},
                                       {u"LKCNFGFLAG_STORE", LKCNFGFLAG_STORE},
                                       {u"LKCNFGFLAG_DOCS", LKCNFGFLAG_DOCS},
                                       {u"LKCNFGFLAG_STI", LKCNFGFLAG_STI},
                                       {u"LKCNFGFLAG_ALL", LKCNFGFLAG_ALL},
                                       {u"LKCNFGFLAG_SHOWALL", LKCNFGFLAG_SHOWALL},
                                       {u"LKCNFGFLAG_MKCOPY", LKCNFGFLAG_MKCOPY},
                                       {u"LKCNFGFLAG_SWPRGSS", LKCNFGFLAG_SWPRGSS},
                                       {u"LKCNFGFLAG_SWSTATS", LKCNFGFLAG_SWSTATS},
                                       {u"LKCNFGFLAG_INSTDELIVERY", LKCNFGFLAG_INSTDELIVERY},
                                       {u"LKCNFGFLAG_BCNFG", LKCNFGFLAG_BCNFG},
                                       {u"LKCNFGFLAG_JOBSEP", LKCNFGFLAG_JOBSEP},
                                       {u"LKCNFGFLAG_MULTI_DEST", LKCNFGFLAG_MULTI_DEST},
                                       {u"LKCNFGFLAG_EDGECLEANUP", LKCNFGFLAG_EDGECLEANUP},
                                       {u"LKCNFGFLAG_USEADF", LKCNFGFLAG_USEADF},
                                       {u"LKCNFGFLAG_USEFB", LKCNFGFLAG_USEFB},
                                       {u"LKCNFGFLAG_USE_GRX_TWAIN", LKCNFGFLAG_USE_GRX_TWAIN},
                                       {u"LKCNFGFLAG_LOCK", LKCNFGFLAG_LOCK},
                                       {u"LKCNFGFLAG_SAVE", LKCNFGFLAG_SAVE},
                                       {u"LKCNFGFLAG_USEREDIT", LKCNFGFLAG_USEREDIT},
                                       {u"LKCNFGFLAG_NOCOPY", LKCNFGFLAG_NOCOPY},
                                       {u"LKCNFGFLAG_PRELOCK", LKCNFGFLAG_PRELOCK},
                                       {u"LKCNFGFLAG_RETRY", LKCNFGFLAG_RETRY},
                                       {u"LKCNFGFLAG_NEWCOPY", LKCNFGFLAG_NEWCOPY},
                                       {u"LKCNFGFLAG_REMOVE", static_cast<LONG>(LKCNFGFLAG_REMOVE)}}};

const TypeDesc kModeEnum{.kind = TKIND_ENUM,
                         .name = u"_LKCNFGMODE",
                         .constants = {{u"LKCNFGMODE_BITONAL", LKCNFGMODE_BITONAL},
                                       {u"LKCNFGMODE_GREY", LKCNFGMODE_GREY},
                                       {u"LKCNFGMODE_COLOR", LKCNFGMODE_COLOR},
                                       {u"LKCNFGMODE_GREY16", LKCNFGMODE_GREY16},
                                       {u"LKCNFGMODE_COLOR48", LKCNFGMODE_COLOR48},
                                       {u"LKCNFGMODE_ISIS", LKCNFGMODE_ISIS},
                                       {u"LKCNFGMODE_WIA", LKCNFGMODE_WIA},
                                       {u"LKCNFGMODE_TWAIN", LKCNFGMODE_TWAIN},
                                       {u"LKCNFGMODE_KOFAX", LKCNFGMODE_KOFAX},
                                       {u"LKCNFGMODE_AUTOSCAN", LKCNFGMODE_AUTOSCAN},
                                       {u"LKCNFGMODE_GRX_TWAIN", LKCNFGMODE_GRX_TWAIN}}};

const TypeDesc kTransferEnum{
    .kind = TKIND_ENUM,
    .name = u"_LKTRANSFER",
    .constants = {{u"LKTRANSFER_UNDEF", LKTRANSFER_UNDEF},   {u"LKTRANSFER_BMP", LKTRANSFER_BMP},
                  {u"LKTRANSFER_JPG", LKTRANSFER_JPG},       {u"LKTRANSFER_TIFF", LKTRANSFER_TIFF},
                  {u"LKTRANSFER_PDF", LKTRANSFER_PDF},       {u"LKTRANSFER_TXT", LKTRANSFER_TXT},
                  {u"LKTRANSFER_RTF", LKTRANSFER_RTF},       {u"LKTRANSFER_DOC", LKTRANSFER_DOC},
                  {u"LKTRANSFER_CSV", LKTRANSFER_CSV},       {u"LKTRANSFER_XLS", LKTRANSFER_XLS},
                  {u"LKTRANSFER_HTML", LKTRANSFER_HTML},     {u"LKTRANSFER_SPDF", LKTRANSFER_SPDF},
                  {u"LKTRANSFER_IPDF", LKTRANSFER_IPDF},     {u"LKTRANSFER_GIF", LKTRANSFER_GIF},
                  {u"LKTRANSFER_PNG", LKTRANSFER_PNG},       {u"LKTRANSFER_DOCX", LKTRANSFER_DOCX},
                  {u"LKTRANSFER_PDFA", LKTRANSFER_PDFA},     {u"LKTRANSFER_MPSUPP", LKTRANSFER_MPSUPP},
                  {u"LKTRANSFER_MTSUPP", LKTRANSFER_MTSUPP}, {u"LKTRANSFER_MPAGE", LKTRANSFER_MPAGE},
                  {u"LKTRANSFER_MTASK", LKTRANSFER_MTASK},   {u"LKTRANSFER_OCR", LKTRANSFER_OCR}}};

const TypeDesc kCopyFlagEnum{.kind = TKIND_ENUM,
                             .name = u"_LKCPYFLAG",
                             .constants = {{u"LKCPYFLAG_BYWEEK", LKCPYFLAG_BYWEEK},
                                           {u"LKCPYFLAG_BYMONTH", LKCPYFLAG_BYMONTH},
                                           {u"LKCPYFLAG_BYBUTTON", LKCPYFLAG_BYBUTTON},
                                           {u"LKCPYFLAG_BYTYPE", LKCPYFLAG_BYTYPE}}};

// The records by field name and type. The description has no fixed-size arrays: text arrays
// appear as texts, their widths are those of ConfigRecords.h.
const TypeDesc kToneMapRecord{.kind = TKIND_RECORD,
                              .name = u"_LKCFGMAP",
                              .fields = {{u"Saturation", VT_I4},
                                         {u"Sharpen", VT_I4},
                                         {u"Hue", VT_I4},
                                         {u"RedGamma", VT_I4},
                                         {u"GreenGamma", VT_I4},
                                         {u"BlueGamma", VT_I4},
                                         {u"GreyGamma", VT_I4}}};

const TypeDesc kConfigRecord{.kind = TKIND_RECORD,
                             .name = u"_LKCONFIG",
                             .fields = {{u"hwguid", VT_USERDEFINED, u"GUID"},
                                        {u"keyname", VT_LPSTR},
                                        {u"name", VT_LPSTR},
                                        {u"flags", VT_USERDEFINED, u"_LKCNFGFLAG"},
                                        {u"DataType", VT_USERDEFINED, u"_LKCNFGMODE"},
                                        {u"PixelBits", VT_I4},
                                        {u"Intensity", VT_I4},
                                        {u"Contrast", VT_I4},
                                        {u"Xresolution", VT_I4},
                                        {u"Yresolution", VT_I4},
                                        {u"PageWidth", VT_I4},
                                        {u"PageHeight", VT_I4},
                                        {u"ScanHardware", VT_I4},
                                        {u"Duplex", VT_I4},
                                        {u"ColorDropOut", VT_I4},
                                        {u"Negative", VT_I4},
                                        {u"Mirror", VT_I4},
                                        {u"Crop", VT_I4},
                                        {u"Deskew", VT_I4},
                                        {u"Moire", VT_I4},
                                        {u"Autorotate90", VT_I4},
                                        {u"UseToneMap", VT_I4},
                                        {u"ToneMap", VT_USERDEFINED, u"_LKCFGMAP"},
                                        {u"ShowProgress", VT_I4},
                                        {u"HasLinkConfig", VT_I4},
                                        {u"LinkConfig", VT_LPSTR},
                                        {u"LinkSignature", VT_LPSTR},
                                        {u"HasUIConfig", VT_I4},
                                        {u"UIConfig", VT_LPSTR},
                                        {u"VRSConfig", VT_LPSTR},
                                        {u"Index", VT_UI2},
                                        {u"AutoColorDetection", VT_UI2},
                                        {u"MultiColor", VT_UI2}}};

const TypeDesc kEventRecord{.kind = TKIND_RECORD,
                            .name = u"_LKEVENT",
                            .fields = {{u"hwguid", VT_USERDEFINED, u"GUID"},
                                       {u"keyname", VT_LPSTR},
                                       {u"name", VT_LPSTR},
                                       {u"flags", VT_USERDEFINED, u"_LKCNFGFLAG"},
                                       {u"config", VT_LPSTR},
                                       {u"Link", VT_LPSTR},
                                       {u"transfer", VT_USERDEFINED, u"_LKTRANSFER"},
                                       {u"JPGQuality", VT_UI4},
                                       {u"PDFQuality", VT_UI4}}};

// The interface derives from IUnknown, so IDispatch never calls through these entries.
HRESULT NotThroughDispatch(void*, const MethodDesc&, DISPPARAMS*, VARIANT*, UINT*) {
    return DISP_E_MEMBERNOTFOUND;
}

// Parameter forms of the interface.
ParamDesc InBstr(WStringView name) {
    return In(name, VT_BSTR);
}
ParamDesc InText(WStringView name) {
    return In(name, VT_LPSTR);
}
ParamDesc InI4(WStringView name) {
    return In(name, VT_I4);
}
ParamDesc OutI4(WStringView name) {
    return Out(name, VT_I4);
}
ParamDesc OutBstr(WStringView name) {
    return Out(name, VT_BSTR);
}
ParamDesc Record(WStringView name, WStringView type, USHORT flags = PARAMFLAG_FIN) {
    return {name, VT_PTR, flags, type};
}

std::vector<MethodDesc> Methods() {
    struct Entry {
        WStringView name;
        std::vector<ParamDesc> params;
    };
    const Entry entries[] = {
        {u"LoadLinkInfo", {InI4(u"Refresh"), InOut(u"pStore", VT_PTR, u"IStorage")}},
        {u"LoadConfigInfo",
         {InBstr(u"hardware"), In(u"flags", VT_USERDEFINED, u"_LKCNFGFLAG"), OutI4(u"count")}},
        {u"StoreConfigInfo", {InBstr(u"hardware"), Record(u"config", u"_LKCONFIG")}},
        {u"GetActiveConfig", {Record(u"pconfig", u"_LKCONFIG", PARAMFLAG_FOUT)}},
        {u"StoreActiveConfig", {}},
        {u"SetActiveConfig", {InI4(u"Index")}},
        {u"GetConfig", {InI4(u"Index"), Record(u"pconfig", u"_LKCONFIG", PARAMFLAG_FOUT)}},
        {u"DeleteConfigInfo", {InI4(u"Index")}},
        {u"LoadEventInfo", {InBstr(u"hardware"), OutI4(u"count")}},
        {u"GetEvent", {InI4(u"Index"), Record(u"pevent", u"_LKEVENT", PARAMFLAG_FOUT)}},
        {u"StoreEventInfo", {InBstr(u"hardware"), Record(u"pevent", u"_LKEVENT")}},
        {u"GetEventDetails",
         {InText(u"hw"), InText(u"event"), Record(u"pevent", u"_LKEVENT", PARAMFLAG_FOUT)}},
        {u"GetConfigDetails",
         {InText(u"hw"), InText(u"config"), Record(u"pconfig", u"_LKCONFIG", PARAMFLAG_FOUT)}},
        {u"SetActiveHardware", {In(u"hwguid", VT_USERDEFINED, u"GUID"), InText(u"hwname")}},
        {u"StoreCalibrationData",
         {InBstr(u"hwname"), InI4(u"gamma"), InI4(u"size"), In(u"data", VT_PTR, u"UI1")}},
        {u"GetCalibrationData", {InBstr(u"name"), InI4(u"size"), Out(u"data", VT_UI1)}},
        {u"GetLinkEngineContainer", {InBstr(u"name"), OutBstr(u"container")}},
        {u"GetLinkEngineCLSID", {In(u"Index", VT_UI4), Out(u"clsid", VT_USERDEFINED, u"GUID")}},
        {u"GetLinkCustomProfile", {OutBstr(u"path")}},
        {u"SetUIInterfaceProfile", {InBstr(u"profile")}},
        {u"CanUIInterfaceCloseOnScan", {OutI4(u"closeUI")}},
        {u"UIInterfaceSaveSettings", {In(u"scanmode", VT_I2), In(u"devicemode", VT_I2)}},
        {u"UIInterfaceStartupSettings",
         {InBstr(u"hwname"), Out(u"scanmode", VT_I2), Out(u"devicemode", VT_I2), OutBstr(u"configfile")}},
        {u"GetUIInterfaceProfile", {OutBstr(u"path")}},
        {u"CopyToFolderSettings",
         {InBstr(u"hwname"), Out(u"flag", VT_USERDEFINED, u"_LKCPYFLAG"), OutBstr(u"path"), OutI4(u"count")}},
        {u"StoreCopyFolderOptions",
         {InBstr(u"hwname"), In(u"flags", VT_USERDEFINED, u"_LKCPYFLAG"), InBstr(u"path")}},
        {u"UpdateCopyCount", {InBstr(u"hwname"), InI4(u"addcopy")}},
        {u"GetTwainConfigurationFile", {InBstr(u"hwname"), OutBstr(u"configfile")}},
        {u"GetDefualtGamma", {InBstr(u"hwname"), OutI4(u"gamma")}},
        {u"GetLKInstallFolder", {OutBstr(u"folder")}},
        {u"GetOCRFlags", {OutI4(u"lSendEmptyFile"), OutI4(u"lShowMessages")}},
        {u"GetConfigRegistryString", {InBstr(u"Value"), OutBstr(u"pValue")}},
        {u"SetConfigRegistryString", {InBstr(u"Value"), InBstr(u"NewValue")}},
        {u"GetConfigRegistryDWORD", {InBstr(u"Value"), Out(u"pValue", VT_UI4)}},
        {u"SetConfigRegistryDWORD", {InBstr(u"Value"), In(u"NewValue", VT_UI4)}},
        {u"GetConfigRegistryBinary", {InBstr(u"Value"), Out(u"pValue", VT_PTR, u"UI1"), OutI4(u"pSize")}},
        {u"SetConfigRegistryBinary", {InBstr(u"Value"), In(u"pNewValue", VT_PTR, u"UI1"), InI4(u"lSize")}},
        {u"DeleteConfigRegistryValue", {InBstr(u"Subpath"), InBstr(u"Value")}},
    };
    static_assert(std::size(entries) == ILarkspanConfigMembers.size());
    std::vector<MethodDesc> methods;
    for (size_t slot = 0; slot < std::size(entries); ++slot)
        methods.push_back({entries[slot].name, ILarkspanConfigMembers[slot].memid, INVOKE_FUNC,
                           entries[slot].params, &NotThroughDispatch});
    return methods;
}

const TypeLibDesc kLibrary{.name = u"LKREGISTRY",
                           .libid = LIBID_LKREGISTRY,
                           .help = u"Registry 1.0 Type Library",
                           .types = {kFlagEnum,
                                     kModeEnum,
                                     kTransferEnum,
                                     kCopyFlagEnum,
                                     kToneMapRecord,
                                     kConfigRecord,
                                     kEventRecord,
                                     {.kind = TKIND_INTERFACE,
                                      .name = u"ILarkspanConfig",
                                      .guid = IID_ILarkspanConfig,
                                      .help = u"ILarkspanConfig Interface",
                                      .base = IID_IUnknown,
                                      .methods = Methods()},
                                     {.kind = TKIND_COCLASS,
                                      .name = u"LarkspanConfig",
                                      .guid = CLSID_LarkspanConfig,
                                      .help = u"LarkspanConfig Class",
                                      .defaultInterface = IID_ILarkspanConfig}}};

const ClassEntry kClasses[] = {Class<CLarkspanConfig>(CLSID_LarkspanConfig, 201)};

const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
                                     lk::Resource::Of(201, kLarkspanConfigScript),
                                     lk::Resource::Of(1, kLibrary)};

class CRegistryModule : public lk::link::ServerModule {
  public:
    CRegistryModule() : ServerModule({u"{BDE00DF9-DDFD-4D62-8C60-E0005F171767}", kClasses, true}) {}
};

}  // namespace

CRegistryModule _Module;
LK_SERVER_EXPORTS(_Module)
