/*
 * Carries framed messages between processes over Unix stream sockets, one socket file per service
 * name. ListenService and ConnectService both derive the file from ServicePath, which is how the
 * two sides meet. SendFrame and ReceiveFrame then move a fixed header and its payload through
 * SendAll and ReceiveAll, which loop over partial transfers and wait in poll before each one. A
 * single absolute deadline runs through a whole frame, so a slow peer cannot stretch it piece by
 * piece.
 */
#include "Platform/Dde/Channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"

namespace lk::dde {
namespace {

// Sent as it lies in memory, 12 bytes without padding and in the machine's own byte order; both
// ends of a Unix socket are on one machine.
struct Header {
    std::uint32_t kind;
    std::uint32_t sequence;
    std::uint32_t size;
};

bool Address(const std::filesystem::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    // The terminating zero has to fit as well, so a path exactly as long as sun_path is refused
    // and not cut short.
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// Waits until the socket is ready for the events or the deadline passes.
IoResult Wait(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        int timeout = -1;
        if (deadline != kNoDeadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The time left is cut to whole milliseconds, so with 0.6 ms to go the wait already
            // counts as timed out.
            if (left.count() <= 0)
                return IoResult::Timeout;
            timeout = static_cast<int>(std::min<long long>(left.count(), 1 << 30));
        }
        pollfd entry{fd, events, 0};
        const int ready = poll(&entry, 1, timeout);
        // A hangup or an error also makes the socket ready; the send or receive that follows turns
        // it into Closed.
        if (ready > 0)
            return IoResult::Ok;
        if (ready == 0)
            return IoResult::Timeout;
        // A signal only interrupts the wait; the loop works out the remaining time again and goes
        // on.
        if (errno != EINTR)
            return IoResult::Closed;
    }
}

// With size 0 it returns Ok without touching the socket, which frames with an empty payload rely
// on.
IoResult SendAll(int fd, const BYTE* data, size_t size, Clock::time_point deadline) {
    while (size > 0) {
        if (IoResult waited = Wait(fd, POLLOUT, deadline); waited != IoResult::Ok)
            return waited;
        // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
        // process. MSG_DONTWAIT keeps all blocking inside Wait, where the deadline counts.
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (sent <= 0)
            return IoResult::Closed;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return IoResult::Ok;
}

IoResult ReceiveAll(int fd, BYTE* data, size_t size, Clock::time_point deadline) {
    while (size > 0) {
        if (IoResult waited = Wait(fd, POLLIN, deadline); waited != IoResult::Ok)
            return waited;
        const ssize_t got = recv(fd, data, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        // Zero bytes mean the peer has closed its end, even if that happens in the middle of a
        // frame.
        if (got <= 0)
            return IoResult::Closed;
        data += got;
        size -= static_cast<size_t>(got);
    }
    return IoResult::Ok;
}

int NewSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

}  // namespace

std::filesystem::path ServicePath(const std::string& service) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    // Case is folded before hashing, so "Shelf" and "SHELF" lead to the same file. Sixteen hex
    // digits and ".sock" give 21 characters whatever the name's length.
    for (unsigned char c : FoldCaseUtf8(service)) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.sock", static_cast<unsigned long long>(hash));
    return RootFolder() / "run" / "dde" / name;
}

IoResult ConnectService(const std::string& service, int& fd) {
    sockaddr_un address;
    if (!Address(ServicePath(service), address))
        return IoResult::Refused;
    fd = NewSocket();
    if (fd < 0)
        return IoResult::Refused;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        // The closed descriptor must not stay with the caller, who could close its number again.
        fd = -1;
        return IoResult::Refused;
    }
    return IoResult::Ok;
}

std::optional<int> ListenService(const std::string& service) {
    const std::filesystem::path path = ServicePath(service);
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    sockaddr_un address;
    if (!Address(path, address))
        return std::nullopt;
    // The second attempt is for the case where a stale socket file was removed after the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = NewSocket();
        if (fd < 0)
            return std::nullopt;
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd, 16) == 0)
            return fd;
        // Saved at once, because close may overwrite errno.
        const int err = errno;
        close(fd);
        if (err != EADDRINUSE || attempt > 0)
            return std::nullopt;
        // Served already, or a socket file left behind by a server that went away.
        int probe = -1;
        // A server that answers keeps the name. It sees this probe as a connection that ends
        // without a Connect frame, which Serve drops before any callback.
        if (ConnectService(service, probe) == IoResult::Ok) {
            close(probe);
            return std::nullopt;
        }
        unlink(address.sun_path);
    }
    return std::nullopt;
}

IoResult SendFrame(int fd, const Frame& frame, Clock::time_point deadline) {
    const Header header{static_cast<std::uint32_t>(frame.kind), frame.sequence,
                        static_cast<std::uint32_t>(frame.payload.size())};
    // Header and payload share the deadline; the payload is not started when the header failed.
    if (IoResult sent = SendAll(fd, reinterpret_cast<const BYTE*>(&header), sizeof header, deadline);
        sent != IoResult::Ok)
        return sent;
    return SendAll(fd, frame.payload.data(), frame.payload.size(), deadline);
}

IoResult ReceiveFrame(int fd, Frame& frame, Clock::time_point deadline, std::uint32_t maxPayload) {
    Header header{};
    if (IoResult got = ReceiveAll(fd, reinterpret_cast<BYTE*>(&header), sizeof header, deadline);
        got != IoResult::Ok)
        return got;
    // Checked before the resize, so that a size taken from the wire cannot ask for more memory
    // than the caller allows.
    if (header.size > maxPayload)
        return IoResult::Closed;
    // The number is taken over unchecked; callers compare the kind with the one they expect.
    frame.kind = static_cast<FrameKind>(header.kind);
    frame.sequence = header.sequence;
    frame.payload.resize(header.size);
    return ReceiveAll(fd, frame.payload.data(), header.size, deadline);
}

Clock::time_point After(DWORD milliseconds) {
    return Clock::now() + std::chrono::milliseconds(milliseconds);
}

}  // namespace lk::dde
