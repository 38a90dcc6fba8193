// The LK4Claridex server module: its two classes, registry scripts, type library, page
// resources and exports, DllInstall among them for registration per user.
#include <array>

#include "ImageEnhancement/CLK4ClaridexCOM.h"
#include "ImageEnhancement/ClaridexPage.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

using lk::com::In;
using lk::com::Method;

// The numbers 106 and 107 are the resource ids of the two registry scripts listed in kResources
// below; each class entry and its script must keep the same number.
const lk::com::ClassEntry kClasses[] = {lk::com::Class<CLK4ClaridexConfig>(CLSID_LK4ClaridexConfig, 106),
                                        lk::com::Class<CLK4ClaridexCOM>(CLSID_LK4ClaridexCOM, 107)};

const WString kAppIdText = lk::link::AppIdScriptText(u"LK4Claridex");
// Built from kAppIdText, which must come first: objects in one file are initialised in the order
// they are defined.
const lk::com::RegistryScript kAppIdScript{kAppIdText};

// Both ProgIDs lead to the page's CLSID, the unversioned one also naming the current version
// through CurVer. NoRemove keeps the shared CLSID key when the class is unregistered, and
// ForceRemove clears the class's own key before it is written again. The GUIDs repeat constants
// from ILK4ClaridexCOM.h as text, so a change has to be made in both places. Apartment keeps calls
// to the page on the thread of the apartment it was created in.
const lk::com::RegistryScript kConfigScript{
    uR"(HKCR
{
  LK4ClaridexLib.LK4ClaridexConfig.1 = s 'LK4ClaridexConfig Class'
  {
    CLSID = s '{96CBC371-C658-4C22-97B6-F76ABACDF1FC}'
  }
  LK4ClaridexLib.LK4ClaridexConfig = s 'LK4ClaridexConfig Class'
  {
    CLSID = s '{96CBC371-C658-4C22-97B6-F76ABACDF1FC}'
    CurVer = s 'LK4ClaridexLib.LK4ClaridexConfig.1'
  }
  NoRemove CLSID
  {
    ForceRemove {96CBC371-C658-4C22-97B6-F76ABACDF1FC} = s 'LK4ClaridexConfig Class'
    {
      ProgID = s 'LK4ClaridexLib.LK4ClaridexConfig.1'
      VersionIndependentProgID = s 'LK4ClaridexLib.LK4ClaridexConfig'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      val AppID = s '%APPID%'
      'TypeLib' = s '{16BD9841-5F66-4617-852A-87B06ED81E52}'
    }
  }
})"};

// ThreadingModel Both lets the object be created directly in a single-threaded or a multithreaded
// apartment, so calls may arrive on several threads at once. Its ProgIDs start with LK4Claridex,
// where the page's start with LK4ClaridexLib.
const lk::com::RegistryScript kEnhancementScript{
    uR"(HKCR
{
  LK4Claridex.LK4ClaridexCOM.1 = s 'LK4ClaridexCOM Class'
  {
    CLSID = s '{8657F1EB-CF7B-4A4F-B4E6-43F3758C095D}'
  }
  LK4Claridex.LK4ClaridexCOM = s 'LK4ClaridexCOM Class'
  {
    CLSID = s '{8657F1EB-CF7B-4A4F-B4E6-43F3758C095D}'
    CurVer = s 'LK4Claridex.LK4ClaridexCOM.1'
  }
  NoRemove CLSID
  {
    ForceRemove {8657F1EB-CF7B-4A4F-B4E6-43F3758C095D} = s 'LK4ClaridexCOM Class'
    {
      ProgID = s 'LK4Claridex.LK4ClaridexCOM.1'
      VersionIndependentProgID = s 'LK4Claridex.LK4ClaridexCOM'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Both'
      }
      val AppID = s '%APPID%'
      'TypeLib' = s '{16BD9841-5F66-4617-852A-87B06ED81E52}'
    }
  }
})"};

// Members of an interface called through its table are numbered from 0x60010000 in slot order.
constexpr DISPID Slot(int n) {
    return 0x60010000 + n;
}

// Methods are listed in the order ILK4ClaridexCOM declares them, so that Slot(1), 0x60010001, is
// the second one. The settings page has no entry here.
const lk::com::TypeLibDesc kLibrary{
    .name = u"LK4ClaridexLib",
    .libid = LIBID_LK4ClaridexLib,
    .help = u"LK4Claridex 1.0 Type Library",
    .types = {
        {.kind = TKIND_INTERFACE,
         .name = u"ILK4ClaridexCOM",
         .guid = IID_ILK4ClaridexCOM,
         .help = u"ILK4ClaridexCOM Interface",
         .base = IID_IUnknown,
         .methods =
             {
                 Method<&ILK4ClaridexCOM::ProcessImage>(
                     u"ProcessImage", Slot(0),
                     {In(u"bstrInputFile", VT_BSTR), In(u"bstrOutputFile", VT_BSTR),
                      In(u"bstrSettings", VT_BSTR), In(u"lColorMode", VT_I4)}),
                 Method<&ILK4ClaridexCOM::IsClaridexInstalled>(u"IsClaridexInstalled", Slot(1), {}),
             }},
        {.kind = TKIND_COCLASS,
         .name = u"LK4ClaridexCOM",
         .guid = CLSID_LK4ClaridexCOM,
         .help = u"LK4ClaridexCOM Class",
         .flags = TYPEFLAG_FCANCREATE,
         .defaultInterface = IID_ILK4ClaridexCOM},
    }};

// The page's icon: a frame around a light field.
constexpr LONG kIconSize = 32;
// Computed at compile time, row by row: a pixel is frame if x or y is below 2 or at least 30, so
// the frame is two pixels wide on each side.
constexpr std::array<DWORD, kIconSize* kIconSize> kIconPixels = [] {
    std::array<DWORD, kIconSize * kIconSize> pixels{};
    for (LONG y = 0; y < kIconSize; ++y)
        for (LONG x = 0; x < kIconSize; ++x)
            pixels[y * kIconSize + x] =
                (x < 2 || y < 2 || x >= kIconSize - 2 || y >= kIconSize - 2) ? 0xFF1F4E79 : 0xFFDCEBF7;
    return pixels;
}();
LK_FILE_ICON(kPageFileIcon, kClaridexPageIcon, kIconSize, kIconSize, kIconPixels);
const lk::IconResource kPageIcon = kPageFileIcon.Resource();

const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
                                     lk::Resource::Of(106, kConfigScript),
                                     lk::Resource::Of(107, kEnhancementScript),
                                     lk::Resource::Of(1, kLibrary),
                                     lk::Resource::Of(kClaridexPageIcon, kPageIcon),
                                     ClaridexPageDialog(),
                                     ClaridexPageStrings(),
                                     ClaridexPageFixedStrings()};

class CLK4ClaridexModule : public lk::link::ServerModule {
  public:
    CLK4ClaridexModule()
        : ServerModule(
              {.appId = u"{0303751A-FE18-4EA5-9193-5FC0B4968C35}", .classes = kClasses, .hasTypeLib = true}) {
    }
};

}  // namespace

// Defined after the tables above, as its constructor is handed kClasses; the export macro below
// needs it by name.
CLK4ClaridexModule _Module;
LK_SERVER_EXPORTS_WITH_INSTALL(_Module)
