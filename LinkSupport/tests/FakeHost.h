// A link manager for the tests: a fixed registry base, the job's destination (kind and name),
// its job status, its documents, and a document cursor that can be made to fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "LinkContract/HostInterfaces.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Object.h"

inline constexpr const char* FakeHostBase = "Software\\Test\\LinkManager";

class FakeHost : public lk::com::ComObject<FakeHost, ILinkTransferSource> {
  public:
    LONG kind = 1;
    std::optional<std::string> destination;  // none: GetJobInfo fails
    std::string jobStatus;                   // GetJobInfo without a kind; empty: it fails
    std::vector<std::string> documents;
    HRESULT cursorResult = S_OK;
    int transfersStarted = 0;
    int refreshes = 0;

    HRESULT StartLinkTransfer(LONG) override {
        ++transfersStarted;
        return S_OK;
    }
    HRESULT GetRegistryBase(BSTR* path) override { return Text(FakeHostBase, path); }
    HRESULT GetFirstDocumentPosition(LONG* position) override {
        *position = documents.empty() ? 0 : 1;
        return cursorResult;
    }
    HRESULT GetNextDocument(LONG* position, BSTR* path) override {
        if (*position < 1 || static_cast<size_t>(*position) > documents.size())
            return E_FAIL;
        return Text(documents[(*position)++ - 1], path);
    }
    HRESULT RefreshLinks() override {
        ++refreshes;
        return S_OK;
    }
    HRESULT GetJobInfo(LONG* kindOut, BSTR* name) override {
        if (!kindOut)
            return jobStatus.empty() ? E_FAIL : Text(jobStatus, name);
        if (!destination)
            return E_FAIL;
        *kindOut = kind;
        return Text(*destination, name);
    }
    HRESULT RequestSpecialHandling(ULONG, ULONG) override { return S_OK; }

  private:
    static HRESULT Text(const std::string& text, BSTR* out) {
        const WString wide = AnsiToWide(text);
        *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return S_OK;
    }
};
