// A second process for the activation tests: creates the test server's class by ProgID and by
// CLSID, calls it through its vtable and by name through IDispatch, and reports what it saw
// as name=value lines.
#include <link.h>

#include <cstdio>
#include <cstring>

#include "LinkSupport/tests/TestServer.h"
#include "Platform/Com/Activation.h"
#include "Platform/Com/ComPtr.h"
#include "Platform/Com/Libraries.h"

namespace {

int CountMappedCopies() {
    int copies = 0;
    // The callback runs once for each object mapped into this process and returns 0 to go on; any
    // other value would end the walk early and leave copies uncounted.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // The name can be null or empty, as for the main program, so it is tested before the
            // search. The match is by substring, because the loader reports a path.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "libLkTestServer.so"))
                ++*static_cast<int*>(data);
            return 0;
        },
        &copies);
    return copies;
}

// Returns -1 when the name is unknown, the call fails or the result is not a VT_I4. Only b == 2
// travels as itself; another b is sent as "0".
LONG AddByName(ITestCalc* calc, LONG a, LONG b) {
    LPOLESTR name = const_cast<LPOLESTR>(u"Add");
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(calc->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)))
        return -1;
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    // Invoke takes its arguments last first: for (40, 2), args[1] holds 40 and args[0] holds "2",
    // which gives 42.
    args[1].vt = VT_I4;
    args[1].lVal = a;
    args[0].vt = VT_BSTR;  // converted to the parameter's type on the way
    args[0].bstrVal = SysAllocString(b == 2 ? u"2" : u"0");
    DISPPARAMS params{args, nullptr, 2, 0};
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = calc->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
    // Only args[0] owns memory, its BSTR; the integers need no clearing.
    VariantClear(&args[0]);
    return SUCCEEDED(hr) && result.vt == VT_I4 ? result.lVal : -1;
}

}  // namespace

int main() {
    if (FAILED(CoInitialize(nullptr)))
        return 2;
    CLSID byProgId{};
    HRESULT hr = CLSIDFromProgID(u"LkTest.Calc", &byProgId);
    std::printf("progid=%s\n", SUCCEEDED(hr) && byProgId == CLSID_TestCalc ? "ok" : "failed");
    ComPtr<ITestCalc> first, second;
    HRESULT a = CoCreateInstance(byProgId, nullptr, CLSCTX_INPROC_SERVER, ITestCalc::iid, first.AsOut());
    HRESULT b =
        CoCreateInstance(CLSID_TestCalc, nullptr, CLSCTX_INPROC_SERVER, ITestCalc::iid, second.AsOut());
    std::printf("create=%08X,%08X\n", static_cast<unsigned>(a), static_cast<unsigned>(b));
    if (!first || !second)
        return 1;
    LONG sum = 0, loads = 0;
    first->Add(40, 2, &sum);
    second->get_LoadCount(&loads);
    std::printf("vtable=%d byname=%d\n", sum, AddByName(second.Get(), 40, 2));
    std::printf("loads=%d copies=%d\n", loads, CountMappedCopies());
    // Both objects are still held here, so the library has to stay mapped; the count printed next
    // shows whether it did.
    CoFreeUnusedLibraries();
    std::printf("while-alive=%d\n", CountMappedCopies());
    // The references go before the second sweep, since a live object keeps its server loaded, and
    // before CoUninitialize, after which releasing them would be too late.
    first.Reset();
    second.Reset();
    CoFreeUnusedLibraries();
    std::printf("after-release=%d\n", CountMappedCopies());
    CoUninitialize();
    return 0;
}
