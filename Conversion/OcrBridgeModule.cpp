// The OcrBridge server module: its classes, registry scripts, type library, strings and
// exports, DllInstall among them for registration per user.
#include "Conversion/CFREngineGlue.h"
#include "Conversion/OcrConfigPage.h"
#include "Conversion/OcrResources.h"
#include "LinkSupport/PageClassScript.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

// The number beside each class id is the resource number of its registry script: 102 and 107 must
// reappear in kResources with the script of the same class.
const lk::com::ClassEntry kClasses[] = {lk::com::Class<CFREngineGlue>(CLSID_FREngineGlue, 102),
                                        lk::com::Class<CFREngine_OCRConfig>(CLSID_FREngine_OCRConfig, 107)};

// The text stands before the script built from it because objects at namespace scope are
// initialised in the order of their definitions within a source file.
const WString kAppIdText = lk::link::AppIdScriptText(u"OcrBridge");
const lk::com::RegistryScript kAppIdScript{kAppIdText};

// The ids here are plain text that the compiler does not compare with CLSID_FREngineGlue or
// LIBID_OcrBridgeLib, so a changed id has to be changed here too. Both program names lead to the
// same class, and CurVer leads from the unversioned name to the versioned one. NoRemove keeps the
// shared CLSID key when the module is unregistered.
const lk::com::RegistryScript kGlueScript{
    uR"(HKCR
{
  QelLK4.OCRGlue.FR.Engine.1 = s 'Qelvane Fine Reader Engine Interface'
  {
    CLSID = s '{19FD8856-CA95-4DCC-B6A0-4EBF247600A6}'
  }
  QelLK4.OCRGlue.FR.Engine = s 'Qelvane Fine Reader Engine Interface'
  {
    CLSID = s '{19FD8856-CA95-4DCC-B6A0-4EBF247600A6}'
    CurVer = s 'QelLK4.OCRGlue.FR.Engine.1'
  }
  NoRemove CLSID
  {
    ForceRemove {19FD8856-CA95-4DCC-B6A0-4EBF247600A6} = s 'Qelvane Fine Reader Engine Interface'
    {
      ProgID = s 'QelLK4.OCRGlue.FR.Engine.1'
      VersionIndependentProgID = s 'QelLK4.OCRGlue.FR.Engine'
      ForceRemove 'Programmable'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      val AppID = s '%APPID%'
      'TypeLib' = s '{FCC90D7C-839D-41BC-A213-89DC0EA94EF9}'
    }
  }
})"};

// %APPID% is handed on as a placeholder, the same one that the glue script contains. The last id
// is the type library id and must agree with the one in that script.
const WString kPageText = PageClassScript(u"QelLK4.FREngine_OCRConfig", u"FREngine_OCRConfig Class",
                                          u"{14D09E54-203E-470D-83E6-2D0965B5829F}", u"%APPID%",
                                          u"{FCC90D7C-839D-41BC-A213-89DC0EA94EF9}");
const lk::com::RegistryScript kPageScript{kPageText};

// Only the glue is described here; the settings page has no entry. The coclass names its default
// interface by id, which has to be the id of the interface entry above it.
const lk::com::TypeLibDesc kLibrary{.name = u"OcrBridgeLib",
                                    .libid = LIBID_OcrBridgeLib,
                                    .help = u"OcrBridge 1.0 Type Library",
                                    .types = {
                                        {.kind = TKIND_INTERFACE,
                                         .name = u"IFREngineGlue",
                                         .guid = IFREngineGlue::iid,
                                         .help = u"IFREngineGlue Interface",
                                         .flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION,
                                         .base = IID_IDispatch},
                                        {.kind = TKIND_COCLASS,
                                         .name = u"FREngineGlue",
                                         .guid = CLSID_FREngineGlue,
                                         .help = u"Qelvane Fine Reader Engine Interface",
                                         .flags = TYPEFLAG_FCANCREATE,
                                         .defaultInterface = IFREngineGlue::iid},
                                    }};

// Code elsewhere asks for these by number: the settings page loads dialog 300, and the preset name
// dialog runs 203. The scripts, the library and this table stay in this order so that each is
// built before its use.
const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
                                     lk::Resource::Of(102, kGlueScript),
                                     lk::Resource::Of(107, kPageScript),
                                     lk::Resource::Of(1, kLibrary),
                                     OcrStrings(),
                                     OcrDialog(300),
                                     OcrDialog(203),
                                     OcrMenu(),
                                     OcrTreeBitmap()};

// Hands the class table to the server base, which gets the application id as text and is told that
// a type library exists.
class COcrBridgeModule : public lk::link::ServerModule {
  public:
    COcrBridgeModule()
        : ServerModule(
              {.appId = u"{77F6DFC5-D0DD-4631-AA8D-6DA1243F9A03}", .classes = kClasses, .hasTypeLib = true}) {
    }
};

}  // namespace

// Defined after the tables, so kClasses is ready when the constructor takes it. The export macro
// below needs this object by name.
COcrBridgeModule _Module;
LK_SERVER_EXPORTS_WITH_INSTALL(_Module)
