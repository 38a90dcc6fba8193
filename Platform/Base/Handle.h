// Kernel object handles: HANDLE, INVALID_HANDLE_VALUE, HMODULE and CloseHandle. Every kind of
// object the layer hands out as a HANDLE (files, searches, processes, events, mutexes) lives in
// one process-wide table, so that CloseHandle closes whatever kind it is.
#pragma once

#include <memory>

#include "Platform/Base/Types.h"

using HANDLE = void*;
using PHANDLE = HANDLE*;
using LPHANDLE = HANDLE*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

// A module (program or shared library) is named by its load address, as on Windows.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

// A window (the owner argument of shell calls; windows themselves belong to the UI layer).
struct HWND__;
using HWND = HWND__*;

// The security record that the Create functions accept; only bInheritHandle means anything,
// and handles are never inherited by started programs here.
struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Closes a handle of any kind; FALSE with ERROR_INVALID_HANDLE for one that is not open.
BOOL CloseHandle(HANDLE handle);

namespace lk {

// What a handle stands for. The object lives while a handle (or a caller) holds it.
class HandleObject {
  public:
    virtual ~HandleObject() = default;
};

// Enters an object in the table and returns its new handle.
HANDLE NewHandle(std::shared_ptr<HandleObject> object);

// The object behind a handle, or null when the handle is not open.
std::shared_ptr<HandleObject> HandleTarget(HANDLE handle);

// The object behind a handle when it is of kind T, else null (and ERROR_INVALID_HANDLE).
template <typename T>
std::shared_ptr<T> HandleAs(HANDLE handle);

// Sets ERROR_INVALID_HANDLE; for HandleAs.
void SetInvalidHandleError();

template <typename T>
std::shared_ptr<T> HandleAs(HANDLE handle) {
    auto object = std::dynamic_pointer_cast<T>(HandleTarget(handle));
    if (!object)
        SetInvalidHandleError();
    return object;
}

// Closes the handle it holds when it goes (for code of the layer and tests).
class UniqueHandle {
  public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE release() {
        HANDLE h = handle_;
        handle_ = nullptr;
        return h;
    }
    void reset(HANDLE handle = nullptr);

  private:
    HANDLE handle_ = nullptr;
};

}  // namespace lk
