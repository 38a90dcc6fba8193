// DDE conversations in place of the DDEML: DdeInitializeA/W, DdeUninitialize,
// DdeCreateStringHandleA/W, DdeFreeStringHandle, DdeQueryStringA/W, DdeCmpStringHandles,
// DdeConnect, DdeDisconnect, DdeClientTransaction (execute transactions), DdeFreeDataHandle,
// DdeGetData, DdeAccessData, DdeUnaccessData, DdeGetLastError and, for servers, DdeNameService
// with the XTYP_CONNECT, XTYP_CONNECT_CONFIRM, XTYP_EXECUTE and XTYP_DISCONNECT callbacks.
//
// Conversations run between the processes of one root over local sockets under its
// run/dde/ folder, one per registered service. A connect to a service nobody serves fails at
// once (DMLERR_NO_CONV_ESTABLISHED), as on Windows; every wait has a timeout: a connect waits
// at most DdeConnectTimeout for the server's answer, an execute at most the transaction's
// timeout (DMLERR_EXECACKTIMEOUT), and a server that goes away mid-conversation gives
// DMLERR_SERVER_DIED. There is no message loop: a server's callbacks run on threads of its
// own, one call at a time per instance. Services and topics compare without regard to case.
#pragma once

#include "Platform/Base/Types.h"

struct HSZ__;
using HSZ = HSZ__*;
struct HCONV__;
using HCONV = HCONV__*;
struct HDDEDATA__;
using HDDEDATA = HDDEDATA__*;
struct CONVCONTEXT;
using PCONVCONTEXT = CONVCONTEXT*;

using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2,
                                 HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);

inline constexpr UINT DMLERR_NO_ERROR = 0;
inline constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
inline constexpr UINT DMLERR_DLL_USAGE = 0x4004;
inline constexpr UINT DMLERR_EXECACKTIMEOUT = 0x4005;
inline constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
inline constexpr UINT DMLERR_MEMORY_ERROR = 0x4008;
inline constexpr UINT DMLERR_NOTPROCESSED = 0x4009;
inline constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
inline constexpr UINT DMLERR_SERVER_DIED = 0x400E;
inline constexpr UINT DMLERR_SYS_ERROR = 0x400F;

inline constexpr DWORD APPCLASS_STANDARD = 0x00000000;
inline constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;
inline constexpr DWORD CBF_FAIL_ALLSVRXACTIONS = 0x0003F000;
inline constexpr DWORD CBF_SKIP_ALLNOTIFICATIONS = 0x003C0000;

inline constexpr UINT XCLASS_BOOL = 0x1000;
inline constexpr UINT XCLASS_FLAGS = 0x4000;
inline constexpr UINT XCLASS_NOTIFICATION = 0x8000;
inline constexpr UINT XTYPF_NOBLOCK = 0x0002;
inline constexpr UINT XTYP_EXECUTE = 0x0050 | XCLASS_FLAGS;
inline constexpr UINT XTYP_CONNECT = 0x0060 | XCLASS_BOOL | XTYPF_NOBLOCK;
inline constexpr UINT XTYP_CONNECT_CONFIRM = 0x0070 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;
inline constexpr UINT XTYP_DISCONNECT = 0x00C0 | XCLASS_NOTIFICATION | XTYPF_NOBLOCK;

inline constexpr UINT DNS_REGISTER = 0x0001;
inline constexpr UINT DNS_UNREGISTER = 0x0002;

inline constexpr int CP_WINANSI = 1004;
inline constexpr int CP_WINUNICODE = 1200;
inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr DWORD TIMEOUT_ASYNC = 0xFFFFFFFF;

inline constexpr UINT_PTR DDE_FACK = 0x8000;
inline constexpr UINT_PTR DDE_FBUSY = 0x4000;
inline constexpr UINT_PTR DDE_FNOTPROCESSED = 0x0000;

// How long a connect waits for the server to accept or refuse the conversation.
inline constexpr DWORD DdeConnectTimeout = 2000;
// The largest execute text a server takes.
inline constexpr DWORD DdeMaxExecuteSize = 1 << 20;

// *instance must be 0: a new instance. DMLERR_INVALIDPARAMETER without a callback.
UINT DdeInitializeA(LPDWORD instance, PFNCALLBACK callback, DWORD commands, DWORD reserved);
UINT DdeInitializeW(LPDWORD instance, PFNCALLBACK callback, DWORD commands, DWORD reserved);
// Ends the instance's conversations and services and frees its handles.
BOOL DdeUninitialize(DWORD instance);
// The error of the instance's last failed call, cleared by reading it.
UINT DdeGetLastError(DWORD instance);

// Texts up to 255 characters.
HSZ DdeCreateStringHandleA(DWORD instance, LPCSTR text, int codePage);
HSZ DdeCreateStringHandleW(DWORD instance, LPCWSTR text, int codePage);
BOOL DdeFreeStringHandle(DWORD instance, HSZ hsz);
// The length of the text (without NUL); copied when a buffer is given, cut to fit.
DWORD DdeQueryStringA(DWORD instance, HSZ hsz, LPSTR buffer, DWORD size, int codePage);
DWORD DdeQueryStringW(DWORD instance, HSZ hsz, LPWSTR buffer, DWORD size, int codePage);
// 0 when the texts are equal without regard to case; -1 or 1 otherwise.
int DdeCmpStringHandles(HSZ first, HSZ second);

HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic, PCONVCONTEXT context);
BOOL DdeDisconnect(HCONV conversation);
// XTYP_EXECUTE only: data (with its NUL) goes to the server; the result is TRUE (as a handle)
// when the server took it (DDE_FACK), else 0 and the instance's last error
// (DMLERR_NOTPROCESSED for a server that refused it). *result gets the server's flags.
HDDEDATA DdeClientTransaction(LPBYTE data, DWORD size, HCONV conversation, HSZ item, UINT format, UINT type,
                              DWORD timeout, LPDWORD result);
BOOL DdeFreeDataHandle(HDDEDATA data);

// The server side: data handles the callback receives.
DWORD DdeGetData(HDDEDATA data, LPBYTE buffer, DWORD size, DWORD offset);
LPBYTE DdeAccessData(HDDEDATA data, LPDWORD size);
BOOL DdeUnaccessData(HDDEDATA data);
// Registers (DNS_REGISTER) or withdraws (DNS_UNREGISTER) a service name; a name another
// process serves already cannot be registered. Non-zero on success.
HDDEDATA DdeNameService(DWORD instance, HSZ service, HSZ reserved, UINT command);
