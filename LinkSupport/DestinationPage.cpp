#include "LinkSupport/DestinationPage.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "LinkContract/HostInterfaces.h"
#include "LinkSupport/Bstr.h"
#include "LinkSupport/ResourceString.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Ui/Window.h"

ILarkspanConfig* PageStore(const std::vector<ComPtr<IUnknown>>& objects) {
    ILarkspanConfig* store = nullptr;
    if (!objects.empty() && objects[0] &&
        SUCCEEDED(objects[0]->QueryInterface(ILarkspanConfig::iid, reinterpret_cast<void**>(&store))))
        store->Release();
    return store;
}

std::string DestinationKeyPath(ILarkspanConfig* store, _LKCONFIG** config) {
    *config = nullptr;
    ReceivedBstr profile;
    if (!store || FAILED(store->GetActiveConfig(config)) || !*config ||
        FAILED(store->GetLinkCustomProfile(profile.Out())))
        return {};
    _LKCONFIG& record = **config;
    if (record.HasLinkConfig == 1)
        return profile.Ansi() + "\\" + record.LinkConfig;
    if (record.HasLinkConfig != 0)
        return {};
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid)))
        return {};
    std::string name = GuidToString(guid);
    name.front() = '*';
    name.back() = '*';
    std::snprintf(record.LinkConfig, sizeof record.LinkConfig, "%s", name.c_str());
    return profile.Ansi() + "\\" + name;
}

HRESULT PageLinkKeyPath(std::string_view signature, std::string& path, std::string_view suffix) {
    const size_t close = signature.find('}');
    const std::optional<GUID> clsid =
        close == std::string_view::npos ? std::nullopt : GuidFromString(signature.substr(0, close + 1));
    ComPtr<ILinkSettingsHost> engine;
    if (!clsid ||
        FAILED(CoCreateInstance(*clsid, nullptr, CLSCTX_ALL, ILinkSettingsHost::iid, engine.AsOut())))
        return E_UNEXPECTED;
    ReceivedBstr settings;
    const HRESULT hr = engine->GetSettingsPath(settings.Out());
    std::string rest(signature.substr(0, std::min(signature.rfind('{'), signature.size())));
    std::string tail;
    for (char c : rest)
        if (c == '{')
            tail += '\\';
        else if (c != '}')
            tail += c;
    path = settings.Ansi() + std::string(suffix) + tail;
    return hr;
}

std::string ReadSettingText(const lk::RegKey& key, WStringView name) {
    WString text;
    return key.ReadString(name, text) == ERROR_SUCCESS ? WideToAnsi(text) : std::string();
}

std::string ControlText(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

void ShowErrorBalloon(HWND dialog, int id, UINT titleId, UINT textId) {
    const WString title = AnsiToWide(LoadResourceString(titleId));
    const WString text = AnsiToWide(LoadResourceString(textId));
    EDITBALLOONTIP tip;
    tip.pszTitle = title.c_str();
    tip.pszText = text.c_str();
    tip.ttiIcon = TTI_ERROR;
    SendMessageW(GetDlgItem(dialog, id), EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

void PutBackText(HWND dialog, int id, const std::string& text, int caret, bool& updating) {
    updating = true;
    SetDlgItemTextA(dialog, id, text.c_str());
    SendMessageW(GetDlgItem(dialog, id), EM_SETSEL, static_cast<WPARAM>(caret), caret);
    updating = false;
}

namespace {

constexpr char kHostCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";

int Caret(HWND dialog, int id) {
    DWORD start = 0;
    SendMessageW(GetDlgItem(dialog, id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

}  // namespace

void FilterHostField(HWND dialog, int id, size_t length, FieldBalloons balloons, bool& updating) {
    const std::string text = ControlText(dialog, id);
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return std::string_view(kHostCharacters).find(c) != std::string_view::npos; });
    if (kept.size() != text.size()) {
        PutBackText(dialog, id, kept.substr(0, length), std::max(Caret(dialog, id) - 1, 0), updating);
        ShowErrorBalloon(dialog, id, balloons.title, balloons.characters);
    } else if (kept.size() > length) {
        PutBackText(dialog, id, kept.substr(0, length), static_cast<int>(length), updating);
    }
}

void FilterDigitsField(HWND dialog, int id, bool port, FieldBalloons balloons, bool& updating) {
    const std::string text = ControlText(dialog, id);
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    const int caret = std::max(Caret(dialog, id) - 1, 0);
    if (digits.size() != text.size()) {
        PutBackText(dialog, id, digits, caret, updating);
        ShowErrorBalloon(dialog, id, balloons.title, balloons.characters);
    } else if (digits.size() > 1 && digits[0] == '0') {
        const size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        PutBackText(dialog, id, digits, caret, updating);
    }
    if (!port || digits.empty())
        return;
    // Read without overflow: a long text is past the largest port anyway.
    if (digits.size() > 5 || std::stoul(digits) > 65535) {
        PutBackText(dialog, id, "65535", 5, updating);
        ShowErrorBalloon(dialog, id, balloons.title, balloons.range);
    }
}
