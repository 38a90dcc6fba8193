// The vtable slot of a virtual member function, read from its pointer-to-member as the Itanium
// C++ ABI lays it out, so that tests can hold an interface declaration to the slot numbers a
// foreign caller relies on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

// The slot of `member`, counting IUnknown::QueryInterface as 0; nullopt for a non-virtual member.
template <typename C, typename R, typename... Args>
std::optional<std::size_t> VtableSlot(R (C::*member)(Args...)) {
    struct Representation {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    };
    static_assert(sizeof(member) == sizeof(Representation));
    Representation rep;
    std::memcpy(&rep, &member, sizeof rep);
#if defined(__arm__) || defined(__aarch64__)
    // ARM keeps the "virtual" mark in the adjustment and the plain byte offset in ptr.
    if ((rep.adj & 1) == 0)
        return std::nullopt;
    return rep.ptr / sizeof(void*);
#else
    // Elsewhere ptr is 1 + the byte offset into the vtable for a virtual member.
    if ((rep.ptr & 1) == 0)
        return std::nullopt;
    return (rep.ptr - 1) / sizeof(void*);
#endif
}
