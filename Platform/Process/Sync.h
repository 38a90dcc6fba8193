// Synchronisation objects: CreateEvent, OpenEvent, SetEvent, ResetEvent, CreateMutex,
// OpenMutex, ReleaseMutex, WaitForSingleObject and WaitForMultipleObjects, in ANSI and UTF-16
// forms; CloseHandle closes them.
//
// A named event or mutex is shared by every process of one root: its state lives in a table of
// process-shared objects in <root>/run/sync, mapped into each process. A name may start with
// "Global\" or "Local\" (two namespaces; a name without a prefix is in "Local\"); the rest
// compares with regard to case, as on Windows. A named object exists while some live process
// holds a handle to it, so one that a crashed process held disappears with it. A mutex whose
// owning thread ends without releasing it is abandoned: the next wait that gets it returns
// WAIT_ABANDONED. Unnamed objects belong to their process.
//
// Process handles (Platform/Process/Process.h) can be waited on too.
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Base/Types.h"

inline constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
inline constexpr DWORD WAIT_ABANDONED = 0x00000080;
inline constexpr DWORD WAIT_ABANDONED_0 = WAIT_ABANDONED;
inline constexpr DWORD WAIT_TIMEOUT = 0x00000102;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

inline constexpr DWORD SYNCHRONIZE = 0x00100000;
inline constexpr DWORD EVENT_MODIFY_STATE = 0x0002;
inline constexpr DWORD EVENT_ALL_ACCESS = 0x001F0003;
inline constexpr DWORD MUTEX_MODIFY_STATE = 0x0001;
inline constexpr DWORD MUTEX_ALL_ACCESS = 0x001F0001;

// A new event, or the existing one of that name (last error ERROR_ALREADY_EXISTS; its state is
// left as it is). Null with ERROR_INVALID_HANDLE when the name belongs to a mutex.
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState, LPCSTR name);
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES security, BOOL manualReset, BOOL initialState, LPCWSTR name);
// The existing event of that name, or null with ERROR_FILE_NOT_FOUND. Access rights are not
// checked: one user owns a root.
HANDLE OpenEventA(DWORD access, BOOL inherit, LPCSTR name);
HANDLE OpenEventW(DWORD access, BOOL inherit, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// A mutex, owned by the calling thread when initialOwner is set and the mutex is new.
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES security, BOOL initialOwner, LPCSTR name);
HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES security, BOOL initialOwner, LPCWSTR name);
HANDLE OpenMutexA(DWORD access, BOOL inherit, LPCSTR name);
HANDLE OpenMutexW(DWORD access, BOOL inherit, LPCWSTR name);
// FALSE with ERROR_NOT_OWNER unless the calling thread owns the mutex.
BOOL ReleaseMutex(HANDLE mutex);

// WAIT_OBJECT_0 (+ index), WAIT_ABANDONED_0 (+ index), WAIT_TIMEOUT, or WAIT_FAILED and the last
// error. Getting an auto-reset event resets it; getting a mutex makes the thread its owner
// (a thread that owns it already gets it again and must release it as often).
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
