#include "LinkPictures/PictureLinkTable.h"

#include "LinkSupport/LinkItem.h"
#include "Platform/Base/Text.h"

namespace {

// A text value that fits its size, else nothing changes.
void ReadText(HKEY key, const char* name, size_t size, std::string& field) {
    std::string buffer(size, '\0');
    DWORD bytes = static_cast<DWORD>(size);
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &bytes) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return;
    field.assign(buffer.c_str(), strnlen(buffer.c_str(), bytes));
}

void ReadNumber(HKEY key, const char* name, DWORD& field) {
    DWORD value = 0, bytes = sizeof value, type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &bytes) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && bytes == sizeof value)
        field = value;
}

bool WriteText(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

bool WriteNumber(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
           ERROR_SUCCESS;
}

}  // namespace

PictureLinkRecord* PictureLinkTable::Find(ULONG linkid) {
    if (linkid < LinkIdBasePictures || linkid - LinkIdBasePictures >= count_)
        return nullptr;
    return &records_[linkid - LinkIdBasePictures];
}

void PictureLinkTable::Clear() {
    count_ = 0;
}

PictureLinkRecord* PictureLinkTable::Next() {
    if (Full())
        return nullptr;
    records_[count_] = PictureLinkRecord{};
    return &records_[count_];
}

bool PictureLinkTable::IsNewLinkName(std::string_view name) const {
    for (size_t k = 0; k < count_; ++k)
        if (EqualsNoCase(records_[k].KeyName, name))
            return false;
    return true;
}

void PictureLinkTable::Load(HKEY entries) {
    Clear();
    for (DWORD index = 0; !Full(); ++index) {
        char name[PictureNameSize];
        DWORD length = sizeof name;
        const LONG rc = RegEnumKeyExA(entries, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_MORE_DATA)
            continue;  // a name longer than a record holds
        if (rc != ERROR_SUCCESS)
            break;
        HKEY key = nullptr;
        if (RegOpenKeyExA(entries, name, 0, KEY_READ, &key) != ERROR_SUCCESS)
            continue;
        PictureLinkRecord& record = *Next();
        record.KeyName = name;
        ReadText(key, "ExecutablePath", PicturePathSize, record.ExecutablePath);
        ReadNumber(key, "PresentationID", record.PresentationID);
        ReadNumber(key, "SupportStacks", record.SupportStacks);
        ReadNumber(key, "SimpleInvoke", record.SimpleInvoke);
        ReadNumber(key, "DDEInvoke", record.DDEInvoke);
        ReadNumber(key, "CustomLink", record.CustomLink);
        ReadText(key, "Invokeparam1", PictureTextSize, record.Invokeparam1);
        ReadText(key, "Invokeparam2", PictureTextSize, record.Invokeparam2);
        ReadText(key, "SupportedFormats", PictureTextSize, record.SupportedFormats);
        RegCloseKey(key);
        Commit();
    }
}

HRESULT PictureLinkTable::Picture(size_t index, IPicture** picture) {
    const PictureLinkRecord& record = records_[index];
    CachedPicture& cached = pictures_[index];
    if (cached.picture && (cached.program != record.ExecutablePath || cached.icon != record.PresentationID))
        cached.picture.Reset();
    if (!cached.picture) {
        const LinkItem item{record.KeyName, record.SupportedFormats, record.ExecutablePath,
                            static_cast<LONG>(record.PresentationID)};
        if (FAILED(LinkItemPicture(item, cached.picture.ReleaseAndGetAddressOf())))
            return E_FAIL;
        cached.program = record.ExecutablePath;
        cached.icon = record.PresentationID;
    }
    *picture = cached.picture.Get();
    (*picture)->AddRef();
    return S_OK;
}

bool WritePictureLinkValues(HKEY key, const PictureLinkRecord& record) {
    return WriteText(key, "ExecutablePath", record.ExecutablePath) &&
           WriteNumber(key, "PresentationID", record.PresentationID) &&
           WriteNumber(key, "SimpleInvoke", record.SimpleInvoke) &&
           WriteText(key, "Invokeparam1", record.Invokeparam1) &&
           WriteText(key, "Invokeparam2", record.Invokeparam2) &&
           WriteNumber(key, "SupportStacks", record.SupportStacks) &&
           WriteText(key, "SupportedFormats", record.SupportedFormats) &&
           WriteNumber(key, "CustomLink", record.CustomLink) &&
           WriteNumber(key, "DDEInvoke", record.DDEInvoke);
}
