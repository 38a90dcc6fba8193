// A fresh root with the picture links registered (and the image converter stand-in), a link
// object, a host for it, and writers of the registry entries the detection and the transfers read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkFrameworkTypeLib.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/tests/FakeHost.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/InstalledRoot.h"

namespace pictures::testing {

// A 2 x 2 24-bit bitmap.
inline void WriteBitmap(const std::filesystem::path& file) {
    const unsigned char bytes[] = {
        'B', 'M', 70, 0, 0,  0, 0,   0, 0, 0, 54,  0, 0, 0, 40,   0,    0,   0,   2,    0,    0, 0, 2, 0,
        0,   0,   1,  0, 24, 0, 0,   0, 0, 0, 16,  0, 0, 0, 0x13, 0x0B, 0,   0,   0x13, 0x0B, 0, 0, 0, 0,
        0,   0,   0,  0, 0,  0, 255, 0, 0, 0, 255, 0, 0, 0, 0,    0,    255, 255, 255,  255,  0, 0};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The entries key below the fake host's base.
inline const std::string kEntries = std::string(FakeHostBase) + "\\Plain Pictures";

// A REG_SZ or a REG_DWORD (given as 1u).
struct EntryValue {
    const char* name;
    std::variant<std::string, DWORD> value;
};

class PicturesTest : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override {
        InstalledRoot::SetUp();
        for (const char* server : {"libPlainPictures.so", "libImageConverter.so"}) {
            const Run reg = RunProgram("lkhost", {"register", (BinFolder() / server).string()});
            ASSERT_EQ(reg.exitCode, 0) << reg.err;
        }
        CoInitialize(nullptr);
        ASSERT_EQ(CoCreateInstance(CLSID_PicdockLink, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid,
                                   link_.AsOut()),
                  S_OK);
        host_.Attach(lk::com::MakeObject<FakeHost>());
    }
    void TearDown() override {
        link_.Reset();
        host_.Reset();
        CoUninitialize();
        InstalledRoot::TearDown();
    }

    // A destination entry with the values given (texts as REG_SZ, numbers as REG_DWORD).
    static void Entry(const std::string& name, const std::vector<EntryValue>& values) {
        lk::RegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, AnsiToWide(kEntries + "\\" + name)), ERROR_SUCCESS);
        for (const EntryValue& v : values)
            if (const DWORD* number = std::get_if<DWORD>(&v.value))
                key.WriteDword(AnsiToWide(v.name), *number);
            else
                key.WriteString(AnsiToWide(v.name), AnsiToWide(std::get<std::string>(v.value)));
    }
    // A program entry started by command line with one document each (or all at once).
    static void ProgramEntry(const std::string& name, const std::string& program, DWORD stacks = 0,
                             const std::string& formats = "BMP,TIF,JPG") {
        Entry(name, {{"ExecutablePath", program},
                     {"SimpleInvoke", 1u},
                     {"SupportStacks", stacks},
                     {"SupportedFormats", formats}});
    }
    // A value below HKEY_CLASSES_ROOT (or another root).
    static void Value(const std::string& key, const std::string& name, const std::string& text,
                      HKEY root = HKEY_CLASSES_ROOT) {
        lk::RegKey k;
        ASSERT_EQ(k.Create(root, AnsiToWide(key)), ERROR_SUCCESS);
        ASSERT_EQ(k.WriteString(AnsiToWide(name), AnsiToWide(text)), ERROR_SUCCESS);
    }

    // The destination names the link offers now.
    std::vector<std::string> Names() {
        ULONG id = 0;
        std::vector<std::string> names;
        if (FAILED(link_->GetFirstLink(static_cast<ILinkTransferSource*>(host_.Get()), &id)))
            return names;
        for (HRESULT hr = S_OK; SUCCEEDED(hr); hr = link_->GetNextLink(id, &id)) {
            BSTR name = nullptr;
            if (FAILED(link_->GetLinkName(id, &name)))
                break;
            names.push_back(WideToAnsi(WStringView(name, SysStringLen(name))));
            SysFreeString(name);
        }
        return names;
    }
    // A text value of a destination entry.
    static std::string EntryText(const std::string& name, const char16_t* value) {
        lk::RegKey key;
        WString text;
        if (key.Open(HKEY_CURRENT_USER, AnsiToWide(kEntries + "\\" + name)) == ERROR_SUCCESS)
            key.ReadString(value, text);
        return WideToAnsi(text);
    }
    static DWORD EntryNumber(const std::string& name, const char16_t* value) {
        lk::RegKey key;
        DWORD number = 0xFFFFFFFF;
        if (key.Open(HKEY_CURRENT_USER, AnsiToWide(kEntries + "\\" + name)) == ERROR_SUCCESS)
            key.ReadDword(value, number);
        return number;
    }

    HRESULT Transfer(ULONG id) {
        ULONG special = 0;
        return link_->ExecuteTransfer(id, static_cast<ILinkTransferSource*>(host_.Get()), 0, &special);
    }

    ComPtr<IPicdockLink> link_;
    ComPtr<FakeHost> host_;
};

}  // namespace pictures::testing
