// The LKPDFRaster server module: its class table, registry scripts, type library and exports,
// DllInstall among them for registration per user.
#include "LKPDFRaster/CLKQelPDFRaster.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

using lk::com::In;
using lk::com::Method;
using lk::com::Out;

// Ties the class identity to the C++ class that implements it. 106 is the number under which
// kResources lists the registry script of the class, and the two must agree.
const lk::com::ClassEntry kClasses[] = {lk::com::Class<CLKQelPDFRaster>(CLSID_LKQelPDFRaster, 106)};

// Defined before kAppIdScript, which is built from it.
const WString kAppIdText = lk::link::AppIdScriptText(u"LKPDFRaster");
const lk::com::RegistryScript kAppIdScript{kAppIdText};

// NoRemove protects the shared CLSID key when the server is unregistered, while ForceRemove clears
// the key of this class before writing it again. The identities are spelled out as text, so the
// compiler does not compare them with CLSID_LKQelPDFRaster, LIBID_LKPDFRasterLib and the ProgIDs
// in ILKQelPDFRaster.h; a change has to be made in both places. The Apartment model keeps calls to
// an object on the thread that created it, which matters because CLKQelPDFRaster holds its writer
// and settings without a lock.
const lk::com::RegistryScript kLKQelPDFRasterScript{
    uR"(HKCR
{
  'QelLK4.LKQelPDFRaster.1' = s 'LKQelPDFRaster Class'
  {
    CLSID = s '{7183EBBE-1B14-416E-8687-62DB15D770F2}'
  }
  'QelLK4.LKQelPDFRaster' = s 'LKQelPDFRaster Class'
  {
    CLSID = s '{7183EBBE-1B14-416E-8687-62DB15D770F2}'
    CurVer = s 'QelLK4.LKQelPDFRaster.1'
  }
  NoRemove CLSID
  {
    ForceRemove '{7183EBBE-1B14-416E-8687-62DB15D770F2}' = s 'LKQelPDFRaster Class'
    {
      ProgID = s 'QelLK4.LKQelPDFRaster.1'
      VersionIndependentProgID = s 'QelLK4.LKQelPDFRaster'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      val AppID = s '%APPID%'
      'TypeLib' = s '{03B750A8-DC04-40DF-A9AD-E54364A74342}'
      Version = s '1.0'
    }
  }
})"};

// Members of an interface called through its table are numbered from 0x60010000 in slot order.
constexpr DISPID Slot(int n) {
    // Counting starts at the interface's own first method, after the three of IUnknown.
    // CreateDocumentFile is Slot(0) and Split is Slot(16), which makes 0x60010010.
    return 0x60010000 + n;
}

// Describes the interface a second time for clients that read the type library. Such clients call
// by position in the table, so the methods must stand in the order of ILKQelPDFRaster, with slots
// 0 to 16 and no gap. The template argument names the real member, but the slot, the parameter
// names and the VT types are written by hand and have to follow any change to the interface. For
// an out parameter the type is that of the value pointed to: LONG* is VT_I4 and BSTR* is VT_BSTR.
const lk::com::TypeLibDesc
    kLibrary{
        .name = u"LKPDFRasterLib",
        .libid = LIBID_LKPDFRasterLib,
        .help = u"LKPDFRaster 1.0 Type Library",
        .types =
            {
                {.kind = TKIND_INTERFACE,
                 .name = u"ILKQelPDFRaster",
                 .guid = IID_ILKQelPDFRaster,
                 .help = u"ILKQelPDFRaster Interface",
                 .base = IID_IUnknown,
                 .methods =
                     {
                         Method<&ILKQelPDFRaster::CreateDocumentFile>(u"CreateDocumentFile", Slot(0),
                                                                      {In(u"bstrOutputFilePath", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetCreator>(u"SetCreator", Slot(1),
                                                              {In(u"bstrCreator", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetAuthor>(u"SetAuthor", Slot(2),
                                                             {In(u"bstrAuthor", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetTitle>(u"SetTitle", Slot(3),
                                                            {In(u"bstrTitle", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetSubject>(u"SetSubject", Slot(4),
                                                              {In(u"bstrSubject", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetKeywords>(u"SetKeywords", Slot(5),
                                                               {In(u"bstrKeywords", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetProducer>(
                             u"SetProducer", Slot(6), {In(u"bstrProducer", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::SetBitonalCompression>(
                             u"SetBitonalCompression", Slot(7), {In(u"bEnable", VT_BOOL)}),
                         Method<&ILKQelPDFRaster::SetJPEGCompression>(
                             u"SetJPEGCompression", Slot(8), {In(u"bEnable", VT_BOOL)}),
                         Method<&ILKQelPDFRaster::SetJPEGImageQuality>(
                             u"SetJPEGImageQuality", Slot(9), {In(u"lImageQuality", VT_I4)}),
                         Method<&ILKQelPDFRaster::SetJPEGSubSampling>(u"SetJPEGSubSampling", Slot(10),
                                                                      {In(u"lSubSampling", VT_I4)}),
                         Method<&ILKQelPDFRaster::SetResolutions>(
                             u"SetResolutions", Slot(11),
                             {In(u"lXRes", VT_I4), In(u"lYRes", VT_I4)}),
                         Method<&ILKQelPDFRaster::SetDimensions>(
                             u"SetDimensions", Slot(12),
                             {In(u"lWidthPixels", VT_I4), In(u"lHeightPixels", VT_I4)}),
                         Method<&ILKQelPDFRaster::AddImageFile>(
                             u"AddImageFile", Slot(13),
                             {In(u"bstrImageFilePath", VT_BSTR), In(u"bUseImageDimensions", VT_BOOL)}),
                         Method<&ILKQelPDFRaster::CloseDocumentFile>(u"CloseDocumentFile", Slot(14), {}),
                         Method<&ILKQelPDFRaster::GetLastError>(
                             u"GetLastError", Slot(15),
                             {Out(u"plError", VT_I4), Out(u"pbstrErrorDescription", VT_BSTR)}),
                         Method<&ILKQelPDFRaster::Split>(
                             u"Split", Slot(16),
                             {In(u"bstrInputFilePath", VT_BSTR), In(u"bstrOutFolderPath", VT_BSTR),
                              Out(u"plPageCount", VT_I4), Out(u"pbstrOutFileNames", VT_BSTR),
                              Out(u"plError", VT_I4), Out(u"pbstrErrorDescription", VT_BSTR)}),
                     }},
                {.kind = TKIND_COCLASS,
                 .name = u"LKQelPDFRaster",
                 .guid = CLSID_LKQelPDFRaster,
                 .help = u"LKQelPDFRaster Class",
                 .flags = TYPEFLAG_FCANCREATE,
                 .defaultInterface = IID_ILKQelPDFRaster},
            }};

// Gives the two scripts and the library their resource numbers. It comes after them because it is
// built from them.
const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
                                     lk::Resource::Of(106, kLKQelPDFRasterScript),
                                     lk::Resource::Of(1, kLibrary)};

// Hands the base class what is particular to this server. The AppID is again written as text and
// must equal APPID_LKPDFRaster, and hasTypeLib goes together with the library listed in
// kResources.
class CLKPDFRasterModule : public lk::link::ServerModule {
  public:
    CLKPDFRasterModule()
        : ServerModule(
              {.appId = u"{9AB8026B-51B5-4834-B549-BC15DC14ED6D}", .classes = kClasses, .hasTypeLib = true}) {
    }
};

}  // namespace

// The one module object, defined last so that the class table and resources above are built before
// it.
CLKPDFRasterModule _Module;
// Stands after the object because the exports it produces work on _Module.
LK_SERVER_EXPORTS_WITH_INSTALL(_Module)
