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

constexpr WStringView kUsage =
    u"QelButton\r\n\tprint out this usage message\r\n"
    u"QelButton list\r\n\tprint a list of known scanner models\r\n"
    u"QelButton installed\r\n\tprint a list of installed scanner models\r\n"
    u"QelButton buttons <MODEL>\r\n\tprint a list of button commands for a given model\r\n"
    u"QelButton do <MODEL> command \r\n\tissue the given button event for the given model\r\n"
    u"QelButton do \"<FriendlyName>\" <ButtonName> Configure\r\n\tinvoke LK4 configuration for this "
    u"button\r\n"
    u"QelButton release \"<FriendlyName>\" <ButtonName> \"<FolderPath>\"\r\n"
    u"\tinvoke LK4 to release the files from <FolderPath>";

void Show(WStringView text, WStringView caption) {
    const WString body(text), title(caption);
    MessageBoxW(nullptr, body.c_str(), title.c_str(), MB_OK);
}

void ShowUsageMessage(WStringView caption) {
    Show(kUsage, caption);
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
    Show(Joined(codes), u"QelButton - known scanner models");
}

void ListInstalledScanners() {
    std::vector<WStringView> codes;
    ForEachScannerDriverClass([&](REFCLSID clsid) {
        if (const KnownModel* row = FindKnownModel(clsid))
            codes.push_back(row->code);
        return true;
    });
    if (codes.empty())
        Show(u"", u"No Installed Scanners");
    else
        Show(Joined(codes), u"Installed Scanners");
}

void ShowButtonEvents(const KnownModel& model) {
    ComPtr<IScannerDriver> driver;
    if (FAILED(CoCreateInstance(model.driverClass, nullptr, CLSCTX_INPROC, IID_IScannerDriver,
                                driver.AsOut()))) {
        Show(
            u"Failed to Create Scanner Instance.\r\nLarkspan and the scanner driver for the chosen model\r\n"
            u"must be installed to use QelButton",
            u"QelButton");
        return;
    }
    SHORT count = 0;
    HRESULT hr = driver->GetButtonCount(&count);
    if (SUCCEEDED(hr) && count != 0) {
        BSTR list = nullptr;
        hr = driver->GetButtonList(&list);
        if (SUCCEEDED(hr))
            Show(TakeBstr(list), u"QelButton - Button Events for " + WString(model.code));
    }
    if (FAILED(hr))
        Show(u"Exception getting events", u"QelButton");
}

void SendChecked(const std::optional<WString>& text, StatusSign sign, LONG requestFlags) {
    if (text)
        SendButtonEvent(*text, sign, requestFlags);
    else
        Show(u"The scanner name and the button name may not hold \"!\" or \"##\".", u"QelButton");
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
        return ShowUsageMessage(u"Unknown scanner model");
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
        Show(u"Can't parse command line arguments", u"QelButton.exe");
        return 0;
    }
    Request request;
    request.argv.assign(argv, argv + count);
    LocalFree(argv);
    if (request.argv.size() < 2) {
        ShowUsageMessage(u"QelButton - Usage");
        return 0;
    }
    const Command command = MatchCommand(request.argv[1]);
    if (request.argv.size() >= 3) {
        if (command == kDo || command == kRelease) {
            request.name = WithoutQuotes(request.argv[2]);
        } else if (!(request.model = FindKnownModel(request.argv[2]))) {
            ShowUsageMessage(u"Unknown scanner model");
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
    ShowUsageMessage(u"Unknown command");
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
