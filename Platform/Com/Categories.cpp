#include "Platform/Com/Categories.h"

#include <algorithm>
#include <vector>

#include "Platform/Com/Activation.h"
#include "Platform/Com/ClassesKey.h"
#include "Platform/Com/Memory.h"
#include "Platform/Com/Object.h"
#include "Platform/Registry/Registry.h"

namespace lk::com {
namespace {

constexpr ULONG kAny = static_cast<ULONG>(-1);

class GuidEnumerator : public ComObject<GuidEnumerator, IEnumGUID> {
  public:
    explicit GuidEnumerator(std::vector<GUID> guids, size_t next = 0)
        : guids_(std::move(guids)), next_(next) {}

    HRESULT Next(ULONG count, GUID* out, ULONG* fetched) override {
        if (!out || (count > 1 && !fetched))
            return E_POINTER;
        ULONG n = 0;
        for (; n < count && next_ < guids_.size(); ++n)
            out[n] = guids_[next_++];
        if (fetched)
            *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override {
        size_t left = guids_.size() - next_;
        next_ += std::min<size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumGUID** clone) override {
        if (!clone)
            return E_POINTER;
        *clone = MakeObject<GuidEnumerator>(guids_, next_);
        return *clone ? S_OK : E_OUTOFMEMORY;
    }

  private:
    std::vector<GUID> guids_;
    size_t next_;
};

// The subkeys of HKCR\subKey that are GUIDs.
std::vector<GUID> GuidSubkeys(const WString& subKey) {
    std::vector<GUID> guids;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return guids;
    WCHAR name[256];
    for (DWORD k = 0;; ++k) {
        DWORD length = 256;
        if (RegEnumKeyExW(key, k, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (auto guid = GuidFromString(WStringView(name, length)))
            guids.push_back(*guid);
    }
    RegCloseKey(key);
    return guids;
}

WString ClassKey(REFCLSID clsid, const WCHAR* list) {
    return u"CLSID\\" + GuidToWString(clsid) + u"\\" + list;
}

bool Contains(const std::vector<GUID>& set, REFGUID guid) {
    return std::find(set.begin(), set.end(), guid) != set.end();
}

HRESULT ToHresult(LONG error) {
    return error ? HRESULT_FROM_WIN32(static_cast<DWORD>(error)) : S_OK;
}

class CategoriesManager : public ComObject<CategoriesManager, ICatRegister, ICatInformation> {
  public:
    HRESULT RegisterCategories(ULONG count, CATEGORYINFO* infos) override {
        if (count && !infos)
            return E_POINTER;
        for (ULONG k = 0; k < count; ++k) {
            WString lcid = LcidText(infos[k].lcid);
            LONG error = WriteClassesText(u"Component Categories\\" + GuidToWString(infos[k].catid),
                                          lcid.c_str(), infos[k].szDescription);
            if (error)
                return ToHresult(error);
        }
        return S_OK;
    }
    HRESULT UnRegisterCategories(ULONG count, CATID* catids) override {
        return ForEach(count, catids, [](REFCATID c) {
            return DeleteClassesTree(u"Component Categories\\" + GuidToWString(c));
        });
    }
    HRESULT RegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* catids) override {
        return AddToClass(clsid, u"Implemented Categories", count, catids);
    }
    HRESULT UnRegisterClassImplCategories(REFCLSID clsid, ULONG count, CATID* catids) override {
        return RemoveFromClass(clsid, u"Implemented Categories", count, catids);
    }
    HRESULT RegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* catids) override {
        return AddToClass(clsid, u"Required Categories", count, catids);
    }
    HRESULT UnRegisterClassReqCategories(REFCLSID clsid, ULONG count, CATID* catids) override {
        return RemoveFromClass(clsid, u"Required Categories", count, catids);
    }

    HRESULT EnumCategories(LCID, IEnumCATEGORYINFO**) override { return E_NOTIMPL; }
    HRESULT GetCategoryDesc(REFCATID catid, LCID lcid, LPWSTR* description) override {
        if (!description)
            return E_POINTER;
        WString key = u"Component Categories\\" + GuidToWString(catid);
        WString name = LcidText(lcid);
        auto text = ReadClassesText(key, name.c_str());
        if (!text)
            text = ReadClassesText(key, u"409");
        if (!text)
            return CAT_E_CATIDNOEXIST;
        auto* block = static_cast<LPWSTR>(CoTaskMemAlloc((text->size() + 1) * sizeof(WCHAR)));
        if (!block)
            return E_OUTOFMEMORY;
        std::copy(text->c_str(), text->c_str() + text->size() + 1, block);
        *description = block;
        return S_OK;
    }
    HRESULT EnumClassesOfCategories(ULONG implementedCount, const CATID* implemented, ULONG requiredCount,
                                    const CATID* required, IEnumCLSID** classes) override {
        if (!classes)
            return E_POINTER;
        std::vector<GUID> found;
        for (const GUID& clsid : GuidSubkeys(u"CLSID"))
            if (IsClassOfCategories(clsid, implementedCount, implemented, requiredCount, required) == S_OK)
                found.push_back(clsid);
        *classes = MakeObject<GuidEnumerator>(std::move(found));
        return *classes ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implementedCount, const CATID* implemented,
                                ULONG requiredCount, const CATID* required) override {
        if (implementedCount != kAny) {
            std::vector<GUID> has = GuidSubkeys(ClassKey(clsid, u"Implemented Categories"));
            for (ULONG k = 0; k < implementedCount; ++k)
                if (!Contains(has, implemented[k]))
                    return S_FALSE;
        }
        if (requiredCount != kAny) {
            std::vector<GUID> allowed(required, required + (required ? requiredCount : 0));
            for (const GUID& needs : GuidSubkeys(ClassKey(clsid, u"Required Categories")))
                if (!Contains(allowed, needs))
                    return S_FALSE;
        }
        return S_OK;
    }
    HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumCATID** categories) override {
        return EnumOf(ClassKey(clsid, u"Implemented Categories"), categories);
    }
    HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumCATID** categories) override {
        return EnumOf(ClassKey(clsid, u"Required Categories"), categories);
    }

  private:
    template <typename Step>
    static HRESULT ForEach(ULONG count, const CATID* catids, Step step) {
        if (count && !catids)
            return E_POINTER;
        for (ULONG k = 0; k < count; ++k)
            if (LONG error = step(catids[k]))
                return ToHresult(error);
        return S_OK;
    }
    static HRESULT AddToClass(REFCLSID clsid, const WCHAR* list, ULONG count, const CATID* catids) {
        return ForEach(count, catids, [&](REFCATID c) {
            return WriteClassesText(ClassKey(clsid, list) + u"\\" + GuidToWString(c), nullptr, u"");
        });
    }
    static HRESULT RemoveFromClass(REFCLSID clsid, const WCHAR* list, ULONG count, const CATID* catids) {
        HRESULT hr = ForEach(count, catids, [&](REFCATID c) {
            return DeleteClassesTree(ClassKey(clsid, list) + u"\\" + GuidToWString(c));
        });
        // The list key goes with its last category.
        if (SUCCEEDED(hr) && GuidSubkeys(ClassKey(clsid, list)).empty())
            RegDeleteKeyW(HKEY_CLASSES_ROOT, ClassKey(clsid, list).c_str());
        return hr;
    }
    static HRESULT EnumOf(const WString& key, IEnumCATID** out) {
        if (!out)
            return E_POINTER;
        *out = MakeObject<GuidEnumerator>(GuidSubkeys(key));
        return *out ? S_OK : E_OUTOFMEMORY;
    }
};

class ManagerFactory : public ComObject<ManagerFactory, IClassFactory> {
  public:
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        return CreateObject<CategoriesManager>(outer, riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

HRESULT GetManagerFactory(REFIID riid, void** object) {
    return CreateObject<ManagerFactory>(nullptr, riid, object);
}

const bool registered = (AddBuiltInClass(CLSID_StdComponentCategoriesMgr, &GetManagerFactory), true);

}  // namespace
}  // namespace lk::com
