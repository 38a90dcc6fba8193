// A link manager program for the tests, copied into a root as the host's program file so that
// the link finds the agent beside it:
//
//     upload_test_host transfer KIND DESTINATION DOC...  ExecuteTransfer of the one destination
//     upload_test_host launch JOBFILE                    the agent's start by itself
//
// Each prints "0x%08X" of the result.
#include <cstdio>
#include <string>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSupport/tests/FakeHost.h"
#include "LinkUpload/UploadIds.h"
#include "LinkUpload/UploadImpl.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"

namespace {

HRESULT Run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "launch")
        return CUploadLinkUtil::LaunchAgent(args[1], 0);
    if (args.size() < 3 || args[0] != "transfer")
        return E_INVALIDARG;
    ComPtr<IPicdockLink> link;
    HRESULT hr = CoCreateInstance(CLSID_UploadLinkBase, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid,
                                  link.AsOut());
    if (FAILED(hr))
        return hr;
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    IUnknown* unknown = static_cast<ILinkTransferSource*>(host.Get());
    host->kind = std::stol(args[1]);
    host->destination = args[2];
    host->documents.assign(args.begin() + 3, args.end());
    ULONG id = 0, special = 0;
    hr = link->GetFirstLink(unknown, &id);
    return FAILED(hr) ? hr : link->ExecuteTransfer(LinkIdBaseUpload, unknown, 0, &special);
}

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    const HRESULT hr = Run(std::vector<std::string>(argv + 1, argv + argc));
    std::printf("0x%08X\n", static_cast<unsigned>(hr));
    CoUninitialize();
    return 0;
}
