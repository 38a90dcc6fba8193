/*
 * Translates between path text and a root handle with the subkey below it. Both directions search
 * the one table kRoots, so a root that is not in it is refused by ParseRegPath and has an empty
 * name.
 */
#include "Platform/Registry/RegPath.h"

#include "Platform/Base/Text.h"

namespace lk {
namespace {

struct RootName {
    HKEY root;
    WStringView longName;
    WStringView shortName;
};

const RootName kRoots[] = {
    {HKEY_LOCAL_MACHINE, u"HKEY_LOCAL_MACHINE", u"HKLM"},
    {HKEY_CURRENT_USER, u"HKEY_CURRENT_USER", u"HKCU"},
    {HKEY_CLASSES_ROOT, u"HKEY_CLASSES_ROOT", u"HKCR"},
    {HKEY_USERS, u"HKEY_USERS", u"HKU"},
};

}  // namespace

bool ParseRegPath(WStringView text, RegPath& path) {
    const size_t slash = text.find(u'\\');
    const WStringView first = text.substr(0, slash);
    for (const RootName& r : kRoots) {
        if (EqualsNoCase(first, r.longName) || EqualsNoCase(first, r.shortName)) {
            WStringView rest = slash == WStringView::npos ? WStringView() : text.substr(slash + 1);
            // All trailing backslashes go, so "HKCU\Software\\" gives the subkey "Software" and
            // "HKCU\" gives an empty one.
            while (!rest.empty() && rest.back() == u'\\')
                rest.remove_suffix(1);
            path = {r.root, WString(rest)};
            return true;
        }
    }
    // path is left as the caller had it.
    return false;
}

WStringView RootKeyName(HKEY root) {
    for (const RootName& r : kRoots)
        if (r.root == root)
            return r.longName;
    return {};
}

WString FullRegPath(const RegPath& path) {
    WString full(RootKeyName(path.root));
    if (!path.subKey.empty())
        full += u"\\" + path.subKey;
    return full;
}

}  // namespace lk
