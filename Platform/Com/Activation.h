// COM activation: CoInitialize, CoInitializeEx, CoUninitialize, CoCreateInstance,
// CoGetClassObject, CoFreeUnusedLibraries, CLSIDFromString, StringFromCLSID, StringFromGUID2,
// CLSIDFromProgID and ProgIDFromCLSID. A class is found through HKCR\CLSID\{clsid}\InprocServer32, whose library
// is loaded once per process (Platform/Com/Libraries.h); a ProgID through HKCR\<ProgID>\CLSID
// (following CurVer). One apartment per thread: the threading models are recorded, not
// enforced, and COINIT_MULTITHREADED and COINIT_APARTMENTTHREADED both give it.
#pragma once

#include "Platform/Com/Automation.h"

inline constexpr DWORD COINIT_MULTITHREADED = 0x0;
inline constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;
inline constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

// S_OK for the thread's first call, S_FALSE for each further one; each needs its CoUninitialize.
HRESULT CoInitialize(void* reserved);
HRESULT CoInitializeEx(void* reserved, DWORD flags);
void CoUninitialize();

// CO_E_NOTINITIALIZED before CoInitialize; REGDB_E_CLASSNOTREG when no InprocServer32 is
// registered; CO_E_DLLNOTFOUND when its file is missing; CO_E_ERRORINDLL when the file is no
// library or lacks DllGetClassObject; else what the server answers.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID riid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);

// Unloads every server library that nothing in the layer holds and whose DllCanUnloadNow
// answers S_OK.
void CoFreeUnusedLibraries();

// "{...}" text or a ProgID (CO_E_CLASSSTRING when neither).
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
// The braced text in a block from the task allocator.
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);
// Writes the braced text and its NUL; the number of characters written with the NUL, 0 when
// the buffer is too short.
INT StringFromGUID2(REFGUID guid, LPOLESTR buffer, INT count);
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
// The class's ProgID (HKCR\CLSID\{clsid}\ProgID) in a block from the task allocator.
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId);

namespace lk::com {

// A class that the COM layer itself serves, as the system's own libraries do on Windows
// (the component categories manager): found before the registry is asked.
using BuiltInFactory = HRESULT (*)(REFIID riid, void** object);
void AddBuiltInClass(REFCLSID clsid, BuiltInFactory factory);

}  // namespace lk::com
