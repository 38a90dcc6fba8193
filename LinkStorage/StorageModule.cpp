// The Storage server: its module with the AppID, the class table, the registration scripts,
// the type library and the destinations' icons.
#include <array>

#include "LinkStorage/FolderCopy.h"
#include "LinkStorage/StorageIds.h"
#include "LinkStorage/StoragePages.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

namespace {

using namespace lk::com;

const WString kAppIdText = lk::link::AppIdScriptText(u"Storage");
const RegistryScript kAppIdScript{kAppIdText};

const RegistryScript kFolderCopyScript{
    uR"(HKCR
{
  Storage.FolderCopy.1 = s 'FolderCopy Class'
  {
    CLSID = s '{9EF5673A-1BA9-434D-9D2D-0245F979F705}'
  }
  Storage.FolderCopy = s 'FolderCopy Class'
  {
    CLSID = s '{9EF5673A-1BA9-434D-9D2D-0245F979F705}'
    CurVer = s 'Storage.FolderCopy.1'
  }
  NoRemove CLSID
  {
    ForceRemove {9EF5673A-1BA9-434D-9D2D-0245F979F705} = s 'FolderCopy Class'
    {
      ProgID = s 'Storage.FolderCopy.1'
      VersionIndependentProgID = s 'Storage.FolderCopy'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      val AppID = s '%APPID%'
      'TypeLib' = s '{E5F6F697-D63C-46EB-8422-5EFBF52526D0}'
    }
  }
})"};

// The script of a property page's class: its ProgID and its CLSID in the module's AppID.
WString PageScript(WStringView progId, WStringView name, WStringView clsid) {
    const WString p(progId), n(name), c(clsid);
    return u"HKCR\n{\n  " + p + u" = s '" + n + u"'\n  {\n    CLSID = s '" + c +
           u"'\n  }\n  NoRemove CLSID\n  {\n    ForceRemove " + c + u" = s '" + n + u"'\n    {\n" +
           u"      ProgID = s '" + p + u"'\n      InprocServer32 = s '%MODULE%'\n      {\n" +
           u"        val ThreadingModel = s 'Apartment'\n      }\n      val AppID = s '%APPID%'\n    }\n  "
           u"}\n}\n";
}

const WString kPropertiesText = PageScript(u"QelLK4.StorageProperties", u"StorageProperties Class",
                                           u"{57BD435E-0C7E-441A-A846-154661D4C8ED}");
const WString kOptionsText = PageScript(u"QelLK4.ScanToFolderProps", u"ScanToFolderProps Class",
                                        u"{73538AB1-28A9-4703-82F9-AEB9B21A7586}");
const RegistryScript kStoragePropertiesScript{kPropertiesText};
const RegistryScript kScanToFolderPropsScript{kOptionsText};

const TypeLibDesc kLibrary{
    .name = u"StorageLib",
    .libid = LIBID_StorageLib,
    .help = u"Storage 1.0 Type Library",
    .types = {{.kind = TKIND_COCLASS,
               .name = u"FolderCopy",
               .guid = CLSID_FolderCopy,
               .help = u"FolderCopy Class",
               .defaultInterface = IPicdockLink::iid}},
};

// A square icon: a frame in one colour around a field in another.
constexpr LONG kIconSize = 32;
constexpr std::array<DWORD, kIconSize * kIconSize> IconPixels(DWORD frame, DWORD field) {
    std::array<DWORD, kIconSize * kIconSize> pixels{};
    for (LONG y = 0; y < kIconSize; ++y)
        for (LONG x = 0; x < kIconSize; ++x)
            pixels[y * kIconSize + x] =
                (x < 2 || y < 2 || x >= kIconSize - 2 || y >= kIconSize - 2) ? frame : field;
    return pixels;
}
LK_FILE_ICON(kFolderFileIcon, KindFolder, kIconSize, kIconSize, IconPixels(0xFF7A5C00, 0xFFF2C94C));
LK_FILE_ICON(kCdFileIcon, KindCd, kIconSize, kIconSize, IconPixels(0xFF404040, 0xFFC0C8D0));
const lk::IconResource kFolderIcon = kFolderFileIcon.Resource();
const lk::IconResource kCdIcon = kCdFileIcon.Resource();

const ClassEntry kClasses[] = {Class<CFolderCopy>(CLSID_FolderCopy, 102),
                               Class<CStorageProperties>(CLSID_StorageProperties, 107),
                               Class<CScanToFolderProps>(CLSID_ScanToFolderProps, 112)};

const lk::ModuleResources kResources{lk::Resource::Of(101, kAppIdScript),
                                     lk::Resource::Of(102, kFolderCopyScript),
                                     lk::Resource::Of(107, kStoragePropertiesScript),
                                     lk::Resource::Of(112, kScanToFolderPropsScript),
                                     lk::Resource::Of(1, kLibrary),
                                     lk::Resource::Of(KindFolder, kFolderIcon),
                                     lk::Resource::Of(KindCd, kCdIcon)};

class CStorageModule : public lk::link::ServerModule {
  public:
    CStorageModule() : ServerModule({StorageAppId, kClasses, true}) {}
};

CStorageModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
