// Kernel object handles: HANDLE, INVALID_HANDLE_VALUE, HMODULE and CloseHandle. Every kind of
// object the layer hands out as a HANDLE (files, searches, processes, events, mutexes) lives in
// one process-wide table, so that CloseHandle closes whatever kind it is.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// A handle that is a 32-bit number on every platform, a type of its own per kind. Windows are
// named this way (Platform/Ui), since the host passes them to components as 32-bit numbers
// through COM interfaces; `HWND h = nullptr`, `if (h)` and HWND(number) work as on Windows.
template <typename Tag>
struct Handle32 {
    std::uint32_t value = 0;

    constexpr Handle32() = default;
    constexpr Handle32(std::nullptr_t) {}
    template <std::integral T>
    explicit constexpr Handle32(T v) : value(static_cast<std::uint32_t>(v)) {}
    template <std::integral T>
    explicit constexpr operator T() const {
        return static_cast<T>(value);
    }
    friend constexpr bool operator==(Handle32 a, Handle32 b) { return a.value == b.value; }
    friend constexpr bool operator==(Handle32 a, std::nullptr_t) { return a.value == 0; }
    friend constexpr auto operator<=>(Handle32 a, Handle32 b) { return a.value <=> b.value; }
};

template <typename Tag>
struct std::hash<Handle32<Tag>> {
    std::size_t operator()(Handle32<Tag> h) const noexcept { return std::hash<std::uint32_t>()(h.value); }
};

// The 32-bit number of a handle as interfaces and records carry it.
template <typename Tag>
constexpr ULONG HandleToULong(Handle32<Tag> h) {
    return h.value;
}

// A window (the owner argument of shell calls; windows themselves belong to Platform/Ui).
using HWND = Handle32<struct HwndTag>;
static_assert(sizeof(HWND) == 4);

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
