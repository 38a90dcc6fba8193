// A link manager program for the tests, copied into a root as the host's program file so that
// the link finds the agent beside it:
//
//     smtp_test_host first                             GetFirstLink; prints the HRESULT
//     smtp_test_host transfer KIND DESTINATION DOC...  ExecuteTransfer of the one destination
//     smtp_test_host launch JOBFILE                    the agent's start by itself
//
// Each prints "0x%08X" of the result. Built twice: with a version record of 5.0.0.0 and, as
// smtp_old_host, of 4.6.7.0.
#include <cstdio>
#include <string>
#include <vector>

#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "LinkSMTP/HostVersion.h"
#include "LinkSMTP/SMTPIds.h"
#include "LinkSMTP/SMTPImpl.h"
#include "LinkSupport/tests/FakeHost.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"

namespace {

HRESULT Run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "launch")
        return CSMTPUtil::LaunchAgent(args[1], 0);
    ComPtr<IPicdockLink> link;
    HRESULT hr =
        CoCreateInstance(CLSID_SMTPBase, nullptr, CLSCTX_INPROC_SERVER, IPicdockLink::iid, link.AsOut());
    if (FAILED(hr))
        return hr;
    ComPtr<FakeHost> host;
    host.Attach(lk::com::MakeObject<FakeHost>());
    IUnknown* unknown = static_cast<ILinkTransferSource*>(host.Get());
    if (args.size() == 1 && args[0] == "first") {
        ULONG id = 0;
        return link->GetFirstLink(unknown, &id);
    }
    if (args.size() >= 3 && args[0] == "transfer") {
        host->kind = std::stol(args[1]);
        host->destination = args[2];
        host->documents.assign(args.begin() + 3, args.end());
        ULONG id = 0, special = 0;
        hr = link->GetFirstLink(unknown, &id);
        return FAILED(hr) ? hr : link->ExecuteTransfer(LinkIdBaseSMTP, unknown, 0, &special);
    }
    return E_INVALIDARG;
}

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    const HRESULT hr = Run(std::vector<std::string>(argv + 1, argv + argc));
    std::printf("0x%08X\n", static_cast<unsigned>(hr));
    CoUninitialize();
    return 0;
}
