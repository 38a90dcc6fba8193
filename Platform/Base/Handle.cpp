/*
 * Keeps a process-wide, mutex-guarded table from handle numbers to shared objects. NewHandle
 * enters an object, HandleTarget hands out a further share of it, and CloseHandle removes the
 * table's share, so an object in use outlives its handle.
 */
#include "Platform/Base/Handle.h"

#include <mutex>
#include <unordered_map>

#include "Platform/Base/Errors.h"

namespace lk {
namespace {

// Handle values look like Windows ones: small multiples of four, never 0 or -1.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<ULONG_PTR, std::shared_ptr<HandleObject>> objects;
    // Only ever grows, so a closed handle's number is not given to the next object. The first
    // handle is 0x100, the second 0x104.
    ULONG_PTR next = 0x100;
};

HandleTable& Table() {
    static auto* table = new HandleTable;  // outlives the objects of static destructors
    return *table;
}

}  // namespace

HANDLE NewHandle(std::shared_ptr<HandleObject> object) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    ULONG_PTR value = table.next;
    table.next += 4;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<HandleObject> HandleTarget(HANDLE handle) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<ULONG_PTR>(handle));
    return it == table.objects.end() ? nullptr : it->second;
}

void SetInvalidHandleError() {
    SetLastError(ERROR_INVALID_HANDLE);
}

void UniqueHandle::reset(HANDLE handle) {
    // False for both null and INVALID_HANDLE_VALUE, so neither reaches CloseHandle.
    if (*this)
        CloseHandle(handle_);
    handle_ = handle;
}

}  // namespace lk

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<lk::HandleObject> object;  // released outside the table's lock
    {
        auto& table = lk::Table();
        std::lock_guard lock(table.mutex);
        auto it = table.objects.find(reinterpret_cast<ULONG_PTR>(handle));
        if (it == table.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Moving the share out delays the destructor until the lock is gone; one that closes
        // another handle would otherwise lock the same mutex twice.
        object = std::move(it->second);
        table.objects.erase(it);
    }
    return TRUE;
}
