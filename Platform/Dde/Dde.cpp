/*
 * Implements the DDEML calls for execute conversations on top of the frames in Channel.
 * DdeInitialize puts an Instance into a global map, and later calls find it by its id or by a
 * conversation it holds. On the server's side DdeNameService starts an Accept thread per name,
 * which starts a Serve thread per client; these reach the program through its callback. On the
 * client's side DdeConnect and DdeClientTransaction send a frame and wait for the reply on the
 * caller's thread. DdeUninitialize stops the threads before it frees what they use.
 */
#include "Platform/Dde/Dde.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "Platform/Base/InputIdle.h"
#include "Platform/Base/Text.h"
#include "Platform/Dde/Channel.h"

struct HSZ__ {
    DWORD instance;
    std::string text;  // UTF-8
};

struct HDDEDATA__ {
    std::vector<BYTE> bytes;
};

// One side of a conversation.
struct HCONV__ {
    int fd;
    // Number of the last execute sent. The client's side raises it; a server echoes the number it
    // received.
    std::uint32_t sequence = 0;
};

namespace {

using namespace lk::dde;

// The TRUE an execute transaction returns.
HDDEDATA const kTrue = reinterpret_cast<HDDEDATA>(1);
// Counted in UTF-16 units, as CreateString measures it.
constexpr size_t kMaxStringLength = 255;

// Held by unique_ptr, because the acceptor thread keeps a plain pointer to it that must stay valid
// while the vector of services changes.
struct Service {
    std::string name;
    int listener = -1;
    std::thread acceptor;
};

// Shared by the global map and by each thread working for it, so it outlives its removal from the
// map until the last thread is done.
struct Instance {
    DWORD id = 0;
    PFNCALLBACK callback = nullptr;
    std::atomic<UINT> lastError{DMLERR_NO_ERROR};
    std::mutex lock;  // the sets below
    std::set<HSZ> strings;
    std::set<HCONV> conversations;
    std::vector<std::unique_ptr<Service>> services;
    // Server conversations: their sockets (shut down at the end) and threads.
    std::set<int> serving;
    // Joined by DdeUninitialize after their sockets were shut down.
    std::vector<std::thread> servers;
    bool ending = false;
    std::mutex callbackLock;  // one callback at a time, as the message loop would run them
};

std::mutex g_lock;
std::map<DWORD, std::shared_ptr<Instance>> g_instances;
DWORD g_nextId = 1;

// Returns a shared reference, so the instance stays alive for the caller even if another thread
// uninitializes it meanwhile.
std::shared_ptr<Instance> Find(DWORD id) {
    std::lock_guard lock(g_lock);
    auto found = g_instances.find(id);
    return found == g_instances.end() ? nullptr : found->second;
}

// The instance that holds a conversation, found by the handle's value alone: a handle already
// disconnected (or never given out) is never read.
std::shared_ptr<Instance> OwnerOf(HCONV conversation) {
    // The instances are copied first, so that g_lock is released before any instance's own lock is
    // taken.
    std::vector<std::shared_ptr<Instance>> instances;
    {
        std::lock_guard lock(g_lock);
        for (const auto& entry : g_instances)
            instances.push_back(entry.second);
    }
    for (std::shared_ptr<Instance>& instance : instances) {
        std::lock_guard lock(instance->lock);
        if (instance->conversations.count(conversation))
            return instance;
    }
    return nullptr;
}

// Records the error and hands back the result, so that a failing call can do both in one return
// statement.
template <typename T>
T Fail(Instance* instance, UINT error, T result) {
    if (instance)
        instance->lastError = error;
    return result;
}

HSZ NewString(Instance& instance, std::string text) {
    HSZ hsz = new HSZ__{instance.id, std::move(text)};
    std::lock_guard lock(instance.lock);
    instance.strings.insert(hsz);
    return hsz;
}

void FreeString(Instance& instance, HSZ hsz) {
    {
        // Whoever takes the handle out of the set deletes it. If two threads free the same one,
        // the second finds nothing to erase and leaves it alone.
        std::lock_guard lock(instance.lock);
        if (!instance.strings.erase(hsz))
            return;
    }
    delete hsz;
}

HDDEDATA Call(Instance& instance, UINT type, UINT format, HCONV conversation, HSZ hsz1, HSZ hsz2,
              HDDEDATA data) {
    // Held apart from instance.lock, so the callback can call functions such as DdeQueryString,
    // which take that one.
    std::lock_guard lock(instance.callbackLock);
    return instance.callback(type, format, conversation, hsz1, hsz2, data, 0, 0);
}

Frame Reply(FrameKind kind, std::uint32_t sequence, std::uint32_t value) {
    Frame frame{kind, sequence, std::vector<BYTE>(sizeof value)};
    std::memcpy(frame.payload.data(), &value, sizeof value);
    return frame;
}

std::uint32_t ReplyValue(const Frame& frame) {
    std::uint32_t value = 0;
    // A payload of any other size reads as 0, which callers treat as a refusal or as not
    // processed.
    if (frame.payload.size() == sizeof value)
        std::memcpy(&value, frame.payload.data(), sizeof value);
    return value;
}

// One client's conversation on the server's side, on a thread of its own.
void Serve(std::shared_ptr<Instance> instance, const std::string& service, int fd) {
    // The limit for the first frame is 2 * (255 + 1) * 4 = 2048 bytes: two names with their zeros,
    // at up to 4 bytes a character.
    Frame frame;
    // A client that connects says at once what it wants and reads what it is answered; its
    // commands may come whenever it likes while the conversation lasts.
    if (ReceiveFrame(fd, frame, After(DdeConnectTimeout), 2 * (kMaxStringLength + 1) * 4) != IoResult::Ok ||
        frame.kind != FrameKind::Connect)
        return;
    const std::string text(frame.payload.begin(), frame.payload.end());
    const size_t zero = text.find('\0');
    // Socket files are found by a hash, so the name itself is compared here before the program
    // hears of the client.
    if (zero == std::string::npos || !EqualsNoCase(text.substr(0, zero), service))
        return;
    HSZ hszService = NewString(*instance, text.substr(0, zero));
    // For "Srv", zero, "Top", zero, the first zero is at 3 and the second at 7, so 7 - 3 - 1 = 3
    // characters from 4 on are the topic. Without a second zero the length is huge and substr
    // stops at the end.
    HSZ hszTopic = NewString(*instance, text.substr(zero + 1, text.find('\0', zero + 1) - zero - 1));
    // No conversation exists yet, so the callback gets a null handle and decides by topic and
    // service alone.
    const bool accepted = Call(*instance, XTYP_CONNECT, 0, nullptr, hszTopic, hszService, nullptr) != nullptr;
    // Lives on this thread's stack and is not entered in instance->conversations, so OwnerOf does
    // not find it; the handle given to the callback is valid until Serve returns.
    HCONV__ conversation{fd};
    if (SendFrame(fd, Reply(FrameKind::ConnectReply, frame.sequence, accepted), After(DdeConnectTimeout)) ==
            IoResult::Ok &&
        accepted) {
        Call(*instance, XTYP_CONNECT_CONFIRM, 0, &conversation, hszTopic, hszService, nullptr);
        while (ReceiveFrame(fd, frame, kNoDeadline, DdeMaxExecuteSize) == IoResult::Ok) {
            if (frame.kind != FrameKind::Execute)
                break;
            // The bytes move into a data handle that lasts for this one pass of the loop, so the
            // callback must copy what it wants to keep. The frame's sequence is untouched and is
            // used for the reply.
            HDDEDATA__ data{std::move(frame.payload)};
            const auto flags = reinterpret_cast<UINT_PTR>(
                Call(*instance, XTYP_EXECUTE, CF_TEXT, &conversation, hszTopic, nullptr, &data));
            if (SendFrame(fd,
                          Reply(FrameKind::ExecuteReply, frame.sequence, static_cast<std::uint32_t>(flags)),
                          After(DdeConnectTimeout)) != IoResult::Ok)
                break;
        }
        // Reached when the client leaves, when a frame is unexpected or when the instance shuts
        // the socket down, but not for a client that was refused.
        Call(*instance, XTYP_DISCONNECT, 0, &conversation, nullptr, nullptr, nullptr);
    }
    FreeString(*instance, hszService);
    FreeString(*instance, hszTopic);
}

void Accept(std::shared_ptr<Instance> instance, Service* service) {
    for (;;) {
        const int fd = accept4(service->listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // These concern one interrupted call or one client that gave up; the listener is still
            // good.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // shut down
        }
        // The flag is checked and the thread added under one lock, so DdeUninitialize either sees
        // the new conversation in its sets or has the socket closed here.
        std::lock_guard lock(instance->lock);
        if (instance->ending) {
            close(fd);
            return;
        }
        instance->serving.insert(fd);
        // The name is copied because a conversation may go on after its service was unregistered
        // and deleted.
        instance->servers.emplace_back([instance, name = service->name, fd] {
            Serve(instance, name, fd);
            // The socket leaves the set and is closed under the same lock. Otherwise
            // DdeUninitialize could shut down a number that already belongs to another file.
            std::lock_guard done(instance->lock);
            instance->serving.erase(fd);
            close(fd);
        });
    }
}

void StopService(Service& service) {
    // Wakes the acceptor out of accept4. The descriptor is closed after the join, so its number
    // cannot be reused while the thread still waits on it. Callers must not hold instance->lock,
    // which the acceptor may need to finish.
    shutdown(service.listener, SHUT_RDWR);
    if (service.acceptor.joinable())
        service.acceptor.join();
    close(service.listener);
    unlink(ServicePath(service.name).c_str());
}

template <typename Char>
UINT Initialize(LPDWORD instance, PFNCALLBACK callback) {
    // The caller's id must start at 0; an instance that is already initialized is not changed.
    if (!instance || *instance != 0 || !callback)
        return DMLERR_INVALIDPARAMETER;
    auto created = std::make_shared<Instance>();
    created->callback = callback;
    std::lock_guard lock(g_lock);
    created->id = g_nextId++;
    g_instances[created->id] = created;
    *instance = created->id;
    return DMLERR_NO_ERROR;
}

HSZ CreateString(DWORD id, const std::string& utf8) {
    std::shared_ptr<Instance> instance = Find(id);
    if (!instance)
        return nullptr;
    // Text whose length changes on the way to UTF-16 and back is refused, since it would not come
    // out as it went in.
    if (WideToUtf8(Utf8ToWide(utf8)).size() != utf8.size() || Utf8ToWide(utf8).size() > kMaxStringLength)
        return Fail<HSZ>(instance.get(), DMLERR_INVALIDPARAMETER, nullptr);
    return NewString(*instance, utf8);
}

// The handle when it belongs to the instance.
HSZ Owned(Instance& instance, HSZ hsz) {
    // Looks the handle up by value and does not read through it, so a handle already freed is
    // answered with null.
    std::lock_guard lock(instance.lock);
    return instance.strings.count(hsz) ? hsz : nullptr;
}

}  // namespace

UINT DdeInitializeA(LPDWORD instance, PFNCALLBACK callback, DWORD, DWORD) {
    return Initialize<CHAR>(instance, callback);
}

UINT DdeInitializeW(LPDWORD instance, PFNCALLBACK callback, DWORD, DWORD) {
    return Initialize<WCHAR>(instance, callback);
}

BOOL DdeUninitialize(DWORD id) {
    std::shared_ptr<Instance> instance;
    {
        std::lock_guard lock(g_lock);
        auto found = g_instances.find(id);
        if (found == g_instances.end())
            return FALSE;
        instance = found->second;
        // Once out of the map, the instance cannot be found by new calls; the local reference
        // keeps it alive for the rest.
        g_instances.erase(found);
    }
    // The acceptors go first, so that no new server thread can appear after the list is taken
    // below.
    for (auto& service : instance->services)
        StopService(*service);
    std::vector<std::thread> servers;
    {
        std::lock_guard lock(instance->lock);
        instance->ending = true;
        // Wakes the server threads that wait for a command without a deadline; each closes its own
        // socket afterwards.
        for (int fd : instance->serving)
            shutdown(fd, SHUT_RDWR);
        servers.swap(instance->servers);
        for (HCONV conversation : instance->conversations) {
            close(conversation->fd);
            delete conversation;
        }
        instance->conversations.clear();
    }
    // Joined without the lock, because each server thread takes it on its way out.
    for (std::thread& server : servers)
        server.join();
    std::lock_guard lock(instance->lock);
    // Comes after the joins, as the server threads use and free their own strings until they end.
    for (HSZ hsz : instance->strings)
        delete hsz;
    instance->strings.clear();
    return TRUE;
}

UINT DdeGetLastError(DWORD id) {
    std::shared_ptr<Instance> instance = Find(id);
    // Reading the error also resets it, so a second call in a row gives DMLERR_NO_ERROR.
    return instance ? instance->lastError.exchange(DMLERR_NO_ERROR) : DMLERR_DLL_NOT_INITIALIZED;
}

HSZ DdeCreateStringHandleA(DWORD id, LPCSTR text, int) {
    return text ? CreateString(id, WideToUtf8(AnsiToWide(text))) : nullptr;
}

HSZ DdeCreateStringHandleW(DWORD id, LPCWSTR text, int) {
    return text ? CreateString(id, WideToUtf8(WStringView(text))) : nullptr;
}

BOOL DdeFreeStringHandle(DWORD id, HSZ hsz) {
    std::shared_ptr<Instance> instance = Find(id);
    if (!instance || !hsz || !Owned(*instance, hsz))
        return FALSE;
    FreeString(*instance, hsz);
    return TRUE;
}

DWORD DdeQueryStringA(DWORD id, HSZ hsz, LPSTR buffer, DWORD size, int) {
    std::shared_ptr<Instance> instance = Find(id);
    if (!instance || !hsz || !Owned(*instance, hsz))
        return 0;
    const std::string text = WideToAnsi(Utf8ToWide(hsz->text));
    if (buffer && size > 0) {
        // One place is kept for the zero. "Shelf" with a size of 4 is stored as "She", but the
        // length returned is still 5, so a caller can ask with a null buffer first.
        const size_t n = std::min<size_t>(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n);
        buffer[n] = 0;
    }
    return static_cast<DWORD>(text.size());
}

DWORD DdeQueryStringW(DWORD id, HSZ hsz, LPWSTR buffer, DWORD size, int) {
    std::shared_ptr<Instance> instance = Find(id);
    if (!instance || !hsz || !Owned(*instance, hsz))
        return 0;
    const WString text = Utf8ToWide(hsz->text);
    if (buffer && size > 0) {
        // The size counts characters, not bytes, hence the factor in the copy.
        const size_t n = std::min<size_t>(text.size(), size - 1);
        std::memcpy(buffer, text.data(), n * sizeof(WCHAR));
        buffer[n] = 0;
    }
    return static_cast<DWORD>(text.size());
}

int DdeCmpStringHandles(HSZ first, HSZ second) {
    // A null handle compares like an empty string, and case is ignored as it is for service names.
    const int order = CompareNoCase(first ? std::string_view(first->text) : "",
                                    second ? std::string_view(second->text) : "");
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

HCONV DdeConnect(DWORD id, HSZ service, HSZ topic, PCONVCONTEXT) {
    std::shared_ptr<Instance> instance = Find(id);
    if (!instance)
        return nullptr;
    if (!service || !topic || !Owned(*instance, service) || !Owned(*instance, topic))
        return Fail<HCONV>(instance.get(), DMLERR_INVALIDPARAMETER, nullptr);
    int fd = -1;
    if (ConnectService(service->text, fd) != IoResult::Ok)
        return Fail<HCONV>(instance.get(), DMLERR_NO_CONV_ESTABLISHED, nullptr);
    Frame request{FrameKind::Connect, 0, {}};
    // Both names with their closing zeros, the layout that Serve takes apart.
    const std::string names = service->text + '\0' + topic->text + '\0';
    request.payload.assign(names.begin(), names.end());
    // One deadline covers both the request and the answer, including the time the server's
    // callback takes.
    const Clock::time_point deadline = After(DdeConnectTimeout);
    Frame reply;
    if (SendFrame(fd, request, deadline) != IoResult::Ok ||
        ReceiveFrame(fd, reply, deadline, 64) != IoResult::Ok || reply.kind != FrameKind::ConnectReply ||
        ReplyValue(reply) == 0) {
        close(fd);
        return Fail<HCONV>(instance.get(), DMLERR_NO_CONV_ESTABLISHED, nullptr);
    }
    HCONV conversation = new HCONV__{fd};
    std::lock_guard lock(instance->lock);
    instance->conversations.insert(conversation);
    return conversation;
}

BOOL DdeDisconnect(HCONV conversation) {
    std::shared_ptr<Instance> instance = OwnerOf(conversation);
    if (!instance)
        return FALSE;
    {
        std::lock_guard lock(instance->lock);
        // Another thread may have disconnected it since OwnerOf looked; only the one that erases
        // the handle goes on to close and delete it.
        if (!instance->conversations.erase(conversation))
            return FALSE;
    }
    close(conversation->fd);
    delete conversation;
    return TRUE;
}

HDDEDATA DdeClientTransaction(LPBYTE data, DWORD size, HCONV conversation, HSZ, UINT, UINT type,
                              DWORD timeout, LPDWORD result) {
    std::shared_ptr<Instance> instance = OwnerOf(conversation);
    if (!instance)
        return nullptr;
    // Execute is the one transaction supported, and it is synchronous. A null pointer is accepted
    // when size is 0 and sends an empty command.
    if (type != XTYP_EXECUTE || timeout == TIMEOUT_ASYNC || (!data && size) || size > DdeMaxExecuteSize)
        return Fail<HDDEDATA>(instance.get(), DMLERR_INVALIDPARAMETER, nullptr);
    if (result)
        *result = 0;
    // Numbers start at 1. If execute 1 timed out and its answer arrives during execute 2, the
    // reply carries 1, does not match and is skipped. The deadline stays the same over such skips.
    Frame request{FrameKind::Execute, ++conversation->sequence, std::vector<BYTE>(data, data + size)};
    const Clock::time_point deadline = After(timeout);
    IoResult io = SendFrame(conversation->fd, request, deadline);
    Frame reply;
    // An answer to an earlier execute that timed out is passed over.
    while (io == IoResult::Ok) {
        io = ReceiveFrame(conversation->fd, reply, deadline, 64);
        if (io == IoResult::Ok && reply.kind == FrameKind::ExecuteReply && reply.sequence == request.sequence)
            break;
    }
    if (io == IoResult::Timeout)
        return Fail<HDDEDATA>(instance.get(), DMLERR_EXECACKTIMEOUT, nullptr);
    if (io != IoResult::Ok)
        return Fail<HDDEDATA>(instance.get(), DMLERR_SERVER_DIED, nullptr);
    const std::uint32_t flags = ReplyValue(reply);
    if (result)
        *result = flags;
    // The server did answer, but its callback did not set the acknowledge bit. The flags have
    // already been stored in *result, so the caller can still read them.
    if (!(flags & DDE_FACK))
        return Fail<HDDEDATA>(instance.get(), DMLERR_NOTPROCESSED, nullptr);
    return kTrue;
}

BOOL DdeFreeDataHandle(HDDEDATA data) {
    // The only data handles a client gets are the TRUE of an execute; a server's belong to
    // its callback.
    return data != nullptr;
}

DWORD DdeGetData(HDDEDATA data, LPBYTE buffer, DWORD size, DWORD offset) {
    // kTrue is the number 1 and no real object, so it has to be sorted out before anything is read
    // through the handle.
    if (!data || data == kTrue || offset > data->bytes.size())
        return 0;
    const DWORD left = static_cast<DWORD>(data->bytes.size() - offset);
    // Without a buffer the call asks for the size: of 10 bytes with offset 4 it gives 6, while a
    // buffer of 3 gets 3 bytes.
    if (!buffer)
        return left;
    const DWORD n = std::min(left, size);
    std::memcpy(buffer, data->bytes.data() + offset, n);
    return n;
}

LPBYTE DdeAccessData(HDDEDATA data, LPDWORD size) {
    if (!data || data == kTrue)
        return nullptr;
    if (size)
        *size = static_cast<DWORD>(data->bytes.size());
    // Points into the handle's own bytes, so it is valid no longer than the handle.
    return data->bytes.data();
}

BOOL DdeUnaccessData(HDDEDATA data) {
    return data && data != kTrue;
}

HDDEDATA DdeNameService(DWORD id, HSZ service, HSZ, UINT command) {
    std::shared_ptr<Instance> instance = Find(id);
    if (!instance)
        return nullptr;
    // A null service matches every name of the instance. Conversations already running are left
    // alone.
    if (command & DNS_UNREGISTER) {
        std::vector<std::unique_ptr<Service>> stopped;
        {
            std::lock_guard lock(instance->lock);
            auto& services = instance->services;
            for (auto it = services.begin(); it != services.end();)
                if (!service || EqualsNoCase((*it)->name, service->text)) {
                    stopped.push_back(std::move(*it));
                    it = services.erase(it);
                } else {
                    ++it;
                }
        }
        // Stopped after the lock is released: StopService joins the acceptor, which may be waiting
        // for that same lock.
        for (auto& s : stopped)
            StopService(*s);
        return kTrue;
    }
    if (!(command & DNS_REGISTER) || !service || !Owned(*instance, service))
        return Fail<HDDEDATA>(instance.get(), DMLERR_INVALIDPARAMETER, nullptr);
    std::optional<int> listener = ListenService(service->text);
    // Fails also when another server holds the name, as ListenService does not take over a live
    // socket.
    if (!listener)
        return Fail<HDDEDATA>(instance.get(), DMLERR_DLL_USAGE, nullptr);
    auto added = std::make_unique<Service>();
    added->name = service->text;
    added->listener = *listener;
    // The thread gets the object's address before the vector takes ownership; moving the
    // unique_ptr does not move the object.
    added->acceptor = std::thread(Accept, instance, added.get());
    {
        std::lock_guard lock(instance->lock);
        instance->services.push_back(std::move(added));
    }
    // A server that serves its names is ready for its clients.
    lk::MarkInputIdle();
    return kTrue;
}
