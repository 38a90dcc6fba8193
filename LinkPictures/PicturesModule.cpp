// The picture links server: its module (no AppID) with the two classes, their registration
// scripts 101 and 107, and the link type library LINKFRAMEWORKLib that every link's IDispatch
// side loads.
#include "LinkContract/LinkFrameworkTypeLib.h"
#include "LinkPictures/LinkProperties.h"
#include "LinkPictures/PicdockLink.h"
#include "LinkSupport/ServerModule.h"
#include "Platform/Base/Resources.h"

namespace {

using namespace lk::com;

// The class id stands three times in this script and has to be changed in all of them together.
// NoRemove keeps the CLSID key, which all classes share, when the server is unregistered, while
// ForceRemove clears the class's own key.
const RegistryScript kPicdockLinkScript{
    uR"(HKCR
{
  PicdockXP.Images.1 = s 'PicdockLink Class'
  {
    CLSID = s '{E23F42FF-F9AD-4E18-B055-1CE57681F592}'
  }
  PicdockXP.Images = s 'PicdockLink Class'
  {
    CLSID = s '{E23F42FF-F9AD-4E18-B055-1CE57681F592}'
    CurVer = s 'PicdockXP.Images.1'
  }
  NoRemove CLSID
  {
    ForceRemove {E23F42FF-F9AD-4E18-B055-1CE57681F592} = s 'PicdockLink Class'
    {
      ProgID = s 'PicdockXP.Images.1'
      VersionIndependentProgID = s 'PicdockXP.Images'
      ForceRemove 'Programmable'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
      'TypeLib' = s '{3D9FD6DE-605D-40A2-A484-4A95E74B4883}'
    }
  }
})"};

// The same form without a TypeLib line. Both classes are Apartment, so COM calls an object on the
// thread it was created on.
const RegistryScript kLinkPropertiesScript{
    uR"(HKCR
{
  LinkFrameWork.LinkProperties.1 = s 'LinkProperties Class'
  {
    CLSID = s '{3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8}'
  }
  LinkFrameWork.LinkProperties = s 'LinkProperties Class'
  {
    CLSID = s '{3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8}'
    CurVer = s 'LinkFrameWork.LinkProperties.1'
  }
  NoRemove CLSID
  {
    ForceRemove {3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8} = s 'LinkProperties Class'
    {
      ForceRemove 'Programmable'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// The numbers tie each class to its registration script in kResources; a class given the wrong
// number would register the other one's keys.
const ClassEntry kClasses[] = {Class<CPicdockLink>(CLSID_PicdockLink, 101),
                               Class<CLinkProperties>(CLSID_LinkProperties, 107)};

// The type library travels in this module, so unregistering it also affects links served by other
// modules.
const lk::ModuleResources kResources{lk::Resource::Of(101, kPicdockLinkScript),
                                     lk::Resource::Of(107, kLinkPropertiesScript),
                                     LinkFrameworkTypeLibResource()};

class CPicturesModule : public lk::link::ServerModule {
  public:
    CPicturesModule() : ServerModule({{}, kClasses, true}) {}
};

// Must stay below kClasses, as objects of one source file are initialised in the order they are
// written.
CPicturesModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
