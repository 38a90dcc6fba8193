// A link manager for the tests: the job's documents and destination name, a cursor that can be
// made to fail, and a record of the special-handling requests.
#pragma once

#include <string>
#include <vector>

#include "LinkContract/HostInterfaces.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Object.h"

class TestHost : public lk::com::ComObject<TestHost, ILinkTransferSource> {
  public:
    std::vector<std::string> documents;
    std::string destination;  // GetJobInfo's name; empty: the job names none
    bool cursorFails = false;

    HRESULT StartLinkTransfer(LONG) override { return S_OK; }
    HRESULT GetRegistryBase(BSTR* path) override { return Text("Software\\Test\\LinkManager", path); }
    HRESULT GetFirstDocumentPosition(LONG* position) override {
        if (cursorFails)
            return E_UNEXPECTED;
        *position = documents.empty() ? 0 : 1;
        return S_OK;
    }
    HRESULT GetNextDocument(LONG* position, BSTR* path) override {
        if (*position < 1 || static_cast<size_t>(*position) > documents.size())
            return E_FAIL;
        return Text(documents[(*position)++ - 1], path);
    }
    HRESULT RefreshLinks() override { return S_OK; }
    HRESULT GetJobInfo(LONG* kind, BSTR* name) override {
        if (destination.empty())
            return E_FAIL;
        if (kind)
            *kind = 1;
        return Text(destination, name);
    }
    HRESULT RequestSpecialHandling(ULONG, ULONG code) override {
        requests.push_back(code);
        return S_OK;
    }
    std::vector<ULONG> requests;

  private:
    static HRESULT Text(const std::string& text, BSTR* out) {
        WString wide = AnsiToWide(text);
        *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return S_OK;
    }
};
