#include "LinkSupport/LinkItem.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/Bstr.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/FileOps.h"
#include "Platform/Ui/ShellIcons.h"

HRESULT HostLinkKeyPath(IUnknown* host, std::string& path, std::string_view suffix) {
    ComPtr<ILinkTransferSource> source;
    if (!host || FAILED(host->QueryInterface(ILinkTransferSource::iid, source.AsOut())))
        return E_UNEXPECTED;
    ReceivedBstr base;
    const HRESULT hr = source->GetRegistryBase(base.Out());
    if (FAILED(hr))
        return hr;
    path = base.Ansi() + std::string(suffix);
    return S_OK;
}

HRESULT LinkItemPicture(const LinkItem& item, IPicture** picture) {
    HICON icon = nullptr;
    if (ExtractIconExA(item.IconFile.c_str(), item.IconIndex, &icon, nullptr, 1) != 1)
        icon = nullptr;
    return IconPicture(icon, picture);
}

HICON ProgramIcon(const std::string& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return nullptr;
    HICON icon = nullptr;
    return ExtractIconExA(path.c_str(), 0, &icon, nullptr, 1) == 1 ? icon : nullptr;
}

HRESULT IconPicture(HICON icon, IPicture** picture) {
    if (!icon)
        return E_FAIL;
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = icon;
    if (FAILED(OleCreatePictureIndirect(&desc, IPicture::iid, TRUE, reinterpret_cast<void**>(picture)))) {
        DestroyIcon(icon);
        return E_FAIL;
    }
    return S_OK;
}

bool NameOccursIn(std::string_view name, std::string_view text) {
    return ToUpper(text).find(ToUpper(name)) != std::string::npos;
}
