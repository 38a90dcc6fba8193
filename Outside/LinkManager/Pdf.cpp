// lkhost pdf build OUT.pdf IMAGE... and lkhost pdf split IN.pdf FOLDER: the PDF raster server
// driven through ILKQelPDFRaster, as a host drives it. The server must be registered first
// (lkhost register [--user] libLKPDFRaster.so).
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "LKPDFRaster/ILKQelPDFRaster.h"
#include "Outside/LinkManager/Verbs.h"
#include "Outside/LinkManager/WindowsArgument.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Files/Paths.h"

namespace lkhost {
namespace {

struct BstrFree {
    void operator()(OLECHAR* text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<OLECHAR, BstrFree>;

Bstr MakeBstr(const std::string& utf8) {
    return Bstr(SysAllocString(Utf8ToWide(utf8).c_str()));
}

std::string Utf8(BSTR text) {
    return text ? WideToUtf8(WStringView(text, SysStringLen(text))) : "";
}

Bstr PathArgument(const std::string& path) {
    return MakeBstr(WindowsArgument(path));
}

// The server's object, or null with a message.
ComPtr<ILKQelPDFRaster> CreateServer() {
    ComPtr<ILKQelPDFRaster> server;
    HRESULT hr = CoCreateInstance(CLSID_LKQelPDFRaster, nullptr, CLSCTX_INPROC_SERVER, IID_ILKQelPDFRaster,
                                  server.AsOut());
    if (FAILED(hr))
        std::fprintf(
            stderr,
            "lkhost: cannot create the PDF raster server (0x%08X); register libLKPDFRaster.so first\n",
            static_cast<unsigned>(hr));
    return server;
}

void ReportLastError(ILKQelPDFRaster* server, const std::string& what) {
    LONG code = 0;
    BSTR text = nullptr;
    server->GetLastError(&code, &text);
    Bstr owned(text);
    std::fprintf(stderr, "lkhost: %s: error %d: %s\n", what.c_str(), static_cast<int>(code),
                 Utf8(text).c_str());
}

// The metadata options and the setter each one calls.
using Setter = HRESULT (ILKQelPDFRaster::*)(BSTR);
const std::map<std::string, Setter> kMetadata = {
    {"--creator", &ILKQelPDFRaster::SetCreator},   {"--author", &ILKQelPDFRaster::SetAuthor},
    {"--title", &ILKQelPDFRaster::SetTitle},       {"--subject", &ILKQelPDFRaster::SetSubject},
    {"--keywords", &ILKQelPDFRaster::SetKeywords}, {"--producer", &ILKQelPDFRaster::SetProducer},
};

int BuildUsage() {
    std::fprintf(
        stderr,
        "usage: lkhost pdf build OUT.pdf IMAGE... [--title T] [--author A] [--subject S] [--keywords K]\n"
        "       [--creator C] [--producer P] [--jpeg-quality 0-100] [--bitonal on|off] [--jpeg on|off]\n");
    return 2;
}

bool Switch(const std::string& value, VARIANT_BOOL& on) {
    if (value != "on" && value != "off")
        return false;
    on = value == "on" ? VARIANT_TRUE : VARIANT_FALSE;
    return true;
}

int Build(Arguments args) {
    std::vector<std::string> files;
    std::vector<std::pair<Setter, std::string>> metadata;
    LONG quality = 75;
    VARIANT_BOOL bitonal = VARIANT_TRUE, jpeg = VARIANT_TRUE;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!a.starts_with("--")) {
            files.push_back(a);
            continue;
        }
        if (i + 1 == args.size())
            return BuildUsage();
        const std::string& value = args[++i];
        char* end = nullptr;
        if (auto setter = kMetadata.find(a); setter != kMetadata.end())
            metadata.emplace_back(setter->second, value);
        else if (a == "--jpeg-quality")
            quality = static_cast<LONG>(std::strtol(value.c_str(), &end, 10));
        else if (!(a == "--bitonal" && Switch(value, bitonal)) && !(a == "--jpeg" && Switch(value, jpeg)))
            return BuildUsage();
        if (end && (*end || value.empty()))
            return BuildUsage();
    }
    if (files.size() < 2)
        return BuildUsage();
    ComPtr<ILKQelPDFRaster> server = CreateServer();
    if (!server)
        return 1;
    if (FAILED(server->CreateDocumentFile(PathArgument(files[0]).get()))) {
        ReportLastError(server.Get(), files[0]);
        return 1;
    }
    int failures = 0;
    for (const auto& [setter, value] : metadata)
        (server.Get()->*setter)(MakeBstr(value).get());
    server->SetJPEGImageQuality(quality);
    server->SetBitonalCompression(bitonal);
    server->SetJPEGCompression(jpeg);
    for (size_t i = 1; i < files.size(); ++i) {
        if (FAILED(server->AddImageFile(PathArgument(files[i]).get(), VARIANT_TRUE))) {
            ReportLastError(server.Get(), files[i]);
            ++failures;
        }
    }
    if (FAILED(server->CloseDocumentFile())) {
        ReportLastError(server.Get(), files[0]);
        ++failures;
    }
    return failures ? 1 : 0;
}

int Split(Arguments args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lkhost pdf split IN.pdf FOLDER\n");
        return 2;
    }
    ComPtr<ILKQelPDFRaster> server = CreateServer();
    if (!server)
        return 1;
    LONG pages = 0, error = 0;
    BSTR names = nullptr, text = nullptr;
    server->Split(PathArgument(args[0]).get(), PathArgument(args[1]).get(), &pages, &names, &error, &text);
    Bstr ownedNames(names), ownedText(text);
    if (error != 0) {
        std::fprintf(stderr, "lkhost: %s: error %d: %s\n", args[0].c_str(), static_cast<int>(error),
                     Utf8(text).c_str());
        return 1;
    }
    // One file name a line.
    std::string list = Utf8(names);
    for (size_t start = 0, end; (end = list.find(';', start)) != std::string::npos; start = end + 1)
        std::printf("%s\n", list.substr(start, end - start).c_str());
    return 0;
}

int Pdf(Arguments args) {
    if (args.empty())
        return BuildUsage();
    CoInitialize(nullptr);
    Arguments rest = args.subspan(1);
    int result = args[0] == "build" ? Build(rest) : args[0] == "split" ? Split(rest) : BuildUsage();
    CoUninitialize();
    return result;
}

const Verb pdfVerb{"pdf", "build OUT.pdf IMAGE... [options] | split IN.pdf FOLDER", Pdf};

}  // namespace
}  // namespace lkhost
