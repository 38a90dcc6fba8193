#include "QelButton/QelButton.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ConfigStore/IScannerDriver.h"
#include "Platform/Base/Memory.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Process/CommandLine.h"
#include "Platform/Ui/MessageBox.h"
#include "QelButton/BstrText.h"
#include "QelButton/ButtonStrings.h"
#include "QelButton/EventDelivery.h"
#include "QelButton/InstalledScanners.h"
#include "QelButton/KnownModels.h"
#include "QelButton/ScannerSide.h"

namespace lk::qelbutton {
namespace {

enum Command { kButtons, kDo, kList, kInstalled, kRelease, kUnknownCommand = -1 };

// A command matches every argument that begins with its word, in this order.
constexpr struct {
    Command command;
    WStringView word;
} kCommands[] = {
    {kButtons, u"buttons"},     {kDo, u"do"},           {kList, u"list"},
    {kInstalled, u"installed"}, {kRelease, u"release"},
};

Command MatchCommand(WStringView argument) {
    for (const auto& entry : kCommands)
        if (EqualsNoCase(argument.substr(0, entry.word.size()), entry.word))
            return entry.command;
    return kUnknownCommand;
}

void Show(WStringView text, WStringView caption) {
    const WString body(text), title(caption);
    MessageBoxW(nullptr, body.c_str(), title.c_str(), MB_OK);
}

void ShowUsageMessage(WStringView caption) {
    Show(ButtonText(IDS_USAGE), caption);
}

WString WithoutQuotes(WStringView text) {
    WString result;
    for (char16_t c : text)
        if (c != u'"')
            result += c;
    return result;
}

WString Joined(const std::vector<WStringView>& codes) {
    WString text;
    for (WStringView code : codes)
        text.append(text.empty() ? u"" : u",").append(code);
    return text;
}

// What the command line says, after the arguments were checked.
struct Request {
    std::vector<WString> argv;
    const KnownModel* model = nullptr;  // argv[2] for the commands that take a model
    WString name, button, folder;
    bool configure = false;

    WStringView Arg(std::size_t index) const { return index < argv.size() ? argv[index] : WStringView(); }
};

void ListKnownModels() {
    std::vector<WStringView> codes;
    for (const KnownModel& row : KnownModelTable)
        codes.push_back(row.code);
    Show(Joined(codes), ButtonText(IDS_KNOWN_MODELS));
}

void ListInstalledScanners() {
    std::vector<WStringView> codes;
    ForEachScannerDriverClass([&](REFCLSID clsid) {
        if (const KnownModel* row = FindKnownModel(clsid))
            codes.push_back(row->code);
        return true;
    });
    if (codes.empty())
        Show(u"", ButtonText(IDS_NO_INSTALLED));
    else
        Show(Joined(codes), ButtonText(IDS_INSTALLED));
}

void ShowButtonEvents(const KnownModel& model) {
    ComPtr<IScannerDriver> driver;
    if (FAILED(CoCreateInstance(model.driverClass, nullptr, CLSCTX_INPROC, IID_IScannerDriver,
                                driver.AsOut()))) {
        Show(ButtonText(IDS_NO_DRIVER), u"QelButton");
        return;
    }
    SHORT count = 0;
    HRESULT hr = driver->GetButtonCount(&count);
    if (SUCCEEDED(hr) && count != 0) {
        BSTR list = nullptr;
        hr = driver->GetButtonList(&list);
        if (SUCCEEDED(hr)) {
            WString caption = ButtonText(IDS_BUTTON_EVENTS);
            if (size_t at = caption.find(u"%s"); at != WString::npos)
                caption.replace(at, 2, model.code);
            Show(TakeBstr(list), caption);
        }
    }
    if (FAILED(hr))
        Show(ButtonText(IDS_EVENTS_FAILED), u"QelButton");
}

void SendChecked(const std::optional<WString>& text, StatusSign sign, LONG requestFlags) {
    if (text)
        SendButtonEvent(*text, sign, requestFlags);
    else
        Show(ButtonText(IDS_BAD_NAME), u"QelButton");
}

void DoButtonEvent(const Request& request) {
    if (const auto scanner = FindInstalledScanner(request.name)) {
        const auto name = scanner->multiScanner ? std::optional<WStringView>(request.name) : std::nullopt;
        SendChecked(ButtonEventText(scanner->driverClass, name, request.Arg(3)), StatusSign::Negated,
                    request.configure ? kButtonEventConfigure : 0);
        return;
    }
    const KnownModel* model = request.argv.size() > 2 ? FindKnownModel(request.argv[2]) : nullptr;
    if (!model)
        return ShowUsageMessage(ButtonText(IDS_UNKNOWN_MODEL));
    SendChecked(ButtonEventText(model->driverClass, std::nullopt, WithoutQuotes(request.Arg(3))),
                StatusSign::Unchanged, 0);
}

int Release(const Request& request) {
    const DeliveryResult result = ReleaseFolder(request.name, request.button, request.folder);
    if (result == kRefusedArguments)
        std::fputs("QelButton: the friendly name, the button name and the folder path may not hold \"##\"\n",
                   stderr);
    return result;
}

int Run(LPCWSTR commandLine) {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(commandLine, &count);
    if (!argv) {
        Show(ButtonText(IDS_PARSE_FAILED), u"QelButton.exe");
        return 0;
    }
    Request request;
    request.argv.assign(argv, argv + count);
    LocalFree(argv);
    if (request.argv.size() < 2) {
        ShowUsageMessage(ButtonText(IDS_USAGE_CAPTION));
        return 0;
    }
    const Command command = MatchCommand(request.argv[1]);
    if (request.argv.size() >= 3) {
        if (command == kDo || command == kRelease) {
            request.name = WithoutQuotes(request.argv[2]);
        } else if (!(request.model = FindKnownModel(request.argv[2]))) {
            ShowUsageMessage(ButtonText(IDS_UNKNOWN_MODEL));
            return 0;
        }
    }
    if (request.argv.size() >= 4) {
        if (command == kDo) {
            request.configure = EqualsNoCase(request.Arg(4), u"Configure");
        } else {
            request.button = WithoutQuotes(request.argv[3]);
            request.folder = WithoutQuotes(request.Arg(4));
        }
    }
    switch (command) {
        case kButtons:
            if (request.model)
                ShowButtonEvents(*request.model);
            return 0;
        case kDo:
            DoButtonEvent(request);
            return 0;
        case kList:
            ListKnownModels();
            return 0;
        case kInstalled:
            ListInstalledScanners();
            return 0;
        case kRelease:
            return Release(request);
        case kUnknownCommand:
            break;
    }
    ShowUsageMessage(ButtonText(IDS_UNKNOWN_COMMAND));
    return 0;
}

}  // namespace

int QelButtonMain(LPCWSTR commandLine) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int code = Run(commandLine);
    if (SUCCEEDED(init))
        CoUninitialize();
    return code;
}

}  // namespace lk::qelbutton
