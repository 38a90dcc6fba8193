// The wire of DDE conversations for Platform/Dde: the socket that serves a service name under
// the root's run/dde/ folder, and framed messages with deadlines on either side.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Types.h"

namespace lk::dde {

using Clock = std::chrono::steady_clock;
// No deadline: a server waits for its clients as long as they keep the conversation.
inline constexpr Clock::time_point kNoDeadline = Clock::time_point::max();

enum class FrameKind : std::uint32_t { Connect = 1, ConnectReply = 2, Execute = 3, ExecuteReply = 4 };

struct Frame {
    FrameKind kind;
    std::uint32_t sequence = 0;
    std::vector<BYTE> payload;
};

enum class IoResult { Ok, Closed, Timeout, Refused };

// The socket file of a service: its name folded and hashed, so that any name fits.
std::filesystem::path ServicePath(const std::string& service);

// A socket connected to the service; Refused when nobody serves it.
IoResult ConnectService(const std::string& service, int& fd);
// A listening socket for the service; nothing when another process serves it already or the
// socket cannot be made. A socket file left by a server that has gone is replaced.
std::optional<int> ListenService(const std::string& service);

IoResult SendFrame(int fd, const Frame& frame, Clock::time_point deadline);
// A frame whose payload exceeds maxPayload closes the conversation (Closed).
IoResult ReceiveFrame(int fd, Frame& frame, Clock::time_point deadline, std::uint32_t maxPayload);

// The deadline `milliseconds` from now.
Clock::time_point After(DWORD milliseconds);

}  // namespace lk::dde
