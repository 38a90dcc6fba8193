// lkhost ocr FORMAT OUT PAGE... [--languages L] [--preset P] [--pdfa]: the OCR bridge driven as
// the OCR host drives it (StartEngine, SetTransferType, StartDocument, AddPage for each further
// page, FinishDocument, ShutdownEngine), with the progress messages shown on the terminal.
// --languages and --preset store the recognition languages and the format's preset in the OCR
// settings first, as the settings page does. The bridge must be registered (lkhost setup).
#include <unistd.h>

#include <cstdio>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "ConfigStore/ConfigEnums.h"
#include "Conversion/OcrInterfaces.h"
#include "Outside/LinkManager/Verbs.h"
#include "Outside/LinkManager/WindowsArgument.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Process/Sync.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Ui/Window.h"

namespace lkhost {
namespace {

constexpr UINT kProgressMessage = WM_APP + 1;
constexpr UINT kDoneMessage = WM_APP + 2;

struct Format {
    LONG type;
    const char* presetValue;  // the OCR setting naming the format's preset; null: none
};
const std::map<std::string, Format> kFormats = {
    {"txt", {LKTRANSFER_TXT, "TXTPreset"}},   {"rtf", {LKTRANSFER_RTF, "RTFPreset"}},
    {"doc", {LKTRANSFER_DOC, "DOCPreset"}},   {"docx", {LKTRANSFER_DOCX, "DOCXPreset"}},
    {"csv", {LKTRANSFER_CSV, "CSVPreset"}},   {"xls", {LKTRANSFER_XLS, "XLSPreset"}},
    {"html", {LKTRANSFER_HTML, nullptr}},     {"pdf", {LKTRANSFER_PDF, nullptr}},
    {"spdf", {LKTRANSFER_SPDF, "PDFPreset"}},
};

bool StoreSetting(const char* name, const std::string& text) {
    lk::RegKey key;
    if (key.Create(HKEY_CURRENT_USER, u"SOFTWARE\\Qelvane\\FR11SDK") == ERROR_SUCCESS &&
        key.WriteString(AnsiToWide(name), AnsiToWide(text)) == ERROR_SUCCESS)
        return true;
    std::fprintf(stderr, "lkhost: cannot store the OCR setting %s\n", name);
    return false;
}

LRESULT ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const bool terminal = isatty(STDOUT_FILENO);
    if (message == kProgressMessage) {
        if (terminal)
            std::printf("\rpage %u: %3d%%", static_cast<unsigned>(wParam), static_cast<int>(lParam));
        if (lParam == 100)
            std::printf(terminal ? "\n" : "page %u done\n", static_cast<unsigned>(wParam));
        std::fflush(stdout);
        return 0;
    }
    if (message == kDoneMessage) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A thread with the window that the bridge posts its progress to, pumping until it is told done.
class ProgressWindow {
  public:
    ProgressWindow() {
        std::promise<HWND> made;
        std::future<HWND> window = made.get_future();
        thread_ = std::thread([&made] {
            WNDCLASSEXW wc;
            wc.lpfnWndProc = ProgressProc;
            wc.lpszClassName = u"lkhostOcrProgress";
            RegisterClassExW(&wc);
            made.set_value(CreateWindowExW(0, wc.lpszClassName, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                           nullptr, nullptr));
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
        });
        window_ = window.get();
    }
    ~ProgressWindow() {
        PostMessageW(window_, kDoneMessage, 0, 0);
        thread_.join();
    }
    HWND Handle() const { return window_; }

  private:
    std::thread thread_;
    HWND window_ = nullptr;
};

void ReportStatus(IUnknown* bridge, const char* step, HRESULT hr) {
    ComPtr<ISDKConvert> convert;
    LONG status = 0;
    BSTR text = nullptr;
    if (SUCCEEDED(bridge->QueryInterface(IID_ISDKConvert, convert.AsOut())))
        convert->GetLastStatus(&status, &text);
    std::fprintf(stderr, "lkhost: %s failed (0x%08X, status %d): %s\n", step, static_cast<unsigned>(hr),
                 static_cast<int>(status),
                 text ? WideToUtf8(WStringView(text, SysStringLen(text))).c_str() : "");
    SysFreeString(text);
}

int Ocr(const Verb& verb, Arguments args) {
    std::vector<std::string> files;
    std::string languages, preset;
    bool pdfA = false;
    auto text = [](std::string& into) {
        return [&into](const std::string& value) {
            into = value;
            return value.empty() ? std::string("wants a value") : std::string();
        };
    };
    const std::vector<lk::ProgramOption> options = {
        {"languages", true, text(languages)},
        {"preset", true, text(preset)},
        {"pdfa", false,
         [&](const std::string&) {
             pdfA = true;
             return std::string();
         }},
    };
    if (std::optional<int> exit = lk::ParseOptions(verb.usage, args, options, files))
        return *exit;
    if (files.empty() || !kFormats.count(files[0]))
        return verb.usage.Error("name the format: txt, rtf, doc, docx, csv, xls, html, pdf or spdf");
    if (files.size() < 3)
        return verb.usage.Error("name the output file and its page images");
    const Format format = kFormats.at(files[0]);
    if ((!languages.empty() && !StoreSetting("Languages", languages)) ||
        (!preset.empty() && format.presetValue && !StoreSetting(format.presetValue, preset)))
        return 1;

    CoInitialize(nullptr);
    int code = 1;
    {
        ComPtr<IOCRConversion> bridge;
        HRESULT hr = CoCreateInstance(CLSID_FREngineGlue, nullptr, CLSCTX_INPROC_SERVER, IID_IOCRConversion,
                                      bridge.AsOut());
        if (FAILED(hr)) {
            CoUninitialize();
            return Failed("cannot create the OCR bridge (run lkhost setup first)", hr);
        }
        HANDLE cancel = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        ProgressWindow progress;
        const char* step = "StartEngine";
        hr = bridge->StartEngine(progress.Handle(), kProgressMessage, cancel);
        if (SUCCEEDED(hr)) {
            bridge->SetTransferType(pdfA ? format.type | LKTRANSFER_PDFA : format.type);
            step = "StartDocument";
            hr = bridge->StartDocument(WindowsArgument(files[2]).c_str(), WindowsArgument(files[1]).c_str());
            if (SUCCEEDED(hr)) {
                for (size_t k = 3; SUCCEEDED(hr) && k < files.size(); ++k) {
                    step = "AddPage";
                    hr = bridge->AddPage(WindowsArgument(files[k]).c_str());
                }
                // A failed page ends the document too; its failure is the one reported.
                const HRESULT finished = bridge->FinishDocument();
                if (SUCCEEDED(hr) && FAILED(finished)) {
                    step = "FinishDocument";
                    hr = finished;
                }
            }
        }
        if (FAILED(hr))
            ReportStatus(bridge.Get(), step, hr);
        else
            std::printf("written: %s\n", files[1].c_str());
        bridge->ShutdownEngine();
        CloseHandle(cancel);
        code = FAILED(hr) ? 1 : 0;
    }
    CoUninitialize();
    return code;
}

const Verb ocrVerb{
    "ocr", "txt|rtf|doc|docx|csv|xls|html|pdf|spdf OUT PAGE... [--languages L] [--preset P] [--pdfa]", Ocr};

}  // namespace
}  // namespace lkhost
