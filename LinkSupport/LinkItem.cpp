#include "LinkSupport/LinkItem.h"

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/Bstr.h"
#include "Platform/Base/Icon.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/ComPtr.h"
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
    if (ExtractIconExA(item.IconFile.c_str(), item.IconIndex, &icon, nullptr, 1) != 1 || !icon)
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

size_t FindLinkItem(const std::vector<LinkItem>& items, std::string_view text) {
    const std::string upper = ToUpper(text);
    size_t found = items.size();
    for (size_t n = 0; n < items.size(); ++n)
        if (upper.find(ToUpper(std::string_view(items[n].Name))) != std::string::npos)
            found = n;
    return found;
}
