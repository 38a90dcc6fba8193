// The registration script of a link's class: its ProgID with CurVer ".1", and its CLSID,
// apartment-threaded, in the module's AppID and type library. The link object is "Programmable"
// (LinkClassScript); its property pages are not (PageClassScript).
#pragma once

#include "Platform/Base/Text.h"

inline WString ClassScript(WStringView progId, WStringView description, WStringView clsid, WStringView appId,
                           WStringView libId, bool programmable) {
    const WString p(progId), d(description), c(clsid);
    return u"HKCR\n{\n  " + p + u".1 = s '" + d + u"'\n  {\n    CLSID = s '" + c + u"'\n  }\n  " + p +
           u" = s '" + d + u"'\n  {\n    CLSID = s '" + c + u"'\n    CurVer = s '" + p +
           u".1'\n  }\n  NoRemove CLSID\n  {\n    ForceRemove " + c + u" = s '" + d + u"'\n    {\n" +
           u"      ProgID = s '" + p + u".1'\n      VersionIndependentProgID = s '" + p + u"'\n" +
           (programmable ? u"      ForceRemove 'Programmable'\n" : u"") +
           u"      InprocServer32 = s '%MODULE%'\n      {\n        val ThreadingModel = s 'Apartment'\n      "
           u"}\n" +
           u"      val AppID = s '" + WString(appId) + u"'\n" + u"      'TypeLib' = s '" + WString(libId) +
           u"'\n    }\n  }\n}\n";
}

inline WString PageClassScript(WStringView progId, WStringView description, WStringView clsid,
                               WStringView appId, WStringView libId) {
    return ClassScript(progId, description, clsid, appId, libId, false);
}

inline WString LinkClassScript(WStringView progId, WStringView description, WStringView clsid,
                               WStringView appId, WStringView libId) {
    return ClassScript(progId, description, clsid, appId, libId, true);
}
