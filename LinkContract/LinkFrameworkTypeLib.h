// The type library LINKFRAMEWORKLib: IPicdockLink with its record _LKPREFCONFIG and its
// enumeration _LKPREFMODE, and the picture link's two classes. Every link's IDispatch side
// (Dispatch<IPicdockLink, LIBID_LINKFRAMEWORKLib>) loads IPicdockLink's type information from
// the registered library, so the module that registers it carries it as resource TYPELIB 1:
//
//     const lk::ModuleResources kResources{..., LinkFrameworkTypeLibResource()};
//     class CPicturesModule : public lk::link::ServerModule { ... hasTypeLib = true ... };
#pragma once

#include "LinkContract/IPicdockLink.h"
#include "Platform/Base/Resources.h"
#include "Platform/Com/TypeLib.h"

inline constexpr CLSID CLSID_PicdockLink = MakeGuid("{E23F42FF-F9AD-4E18-B055-1CE57681F592}");
inline constexpr CLSID CLSID_LinkProperties = MakeGuid("{3D4C0CB6-DB9D-4E30-B4A3-0703466B31B8}");

// The language the library's resource is stored under.
inline constexpr LANGID LinkFrameworkTypeLibLanguage = 1055;

// The description, built once; it lives as long as the module that holds this code.
const lk::com::TypeLibDesc& LinkFrameworkTypeLib();

// The library as resource TYPELIB 1 of the module that lists it.
lk::Resource LinkFrameworkTypeLibResource();
