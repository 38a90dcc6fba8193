#include "Platform/Process/Sync.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Root.h"
#include "Platform/Base/Text.h"
#include "Platform/Process/Waitable.h"

namespace fs = std::filesystem;

namespace lk::sync {
namespace {

// ---- Who we are: a process is its id and its start time, so that a reused id is not mistaken
// for a process that has ended.

std::uint64_t StartTimeOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    // Fields after the command: state is field 3, start time field 22.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int k = 3; k <= 22 && fields >> field; ++k)
        if (k == 22)
            return std::stoull(field);
    return 0;
}

struct Self {
    pid_t pid;
    std::uint64_t start;
};

Self Me() {
    static const Self self{getpid(), StartTimeOf(getpid())};
    return self;
}

bool ProcessAlive(pid_t pid, std::uint64_t start) {
    return pid > 0 && StartTimeOf(pid) == start;
}

bool ThreadAlive(pid_t pid, pid_t tid) {
    struct stat st;
    return ::stat(("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid)).c_str(), &st) == 0;
}

// ---- Object state, the same whether it lives in the shared table or in process memory.

enum Kind : std::uint8_t { kFree = 0, kEvent = 1, kMutex = 2 };

struct State {
    std::uint8_t kind;
    std::uint8_t manualReset;
    std::uint8_t signaled;
    std::int32_t ownerPid;
    std::int32_t ownerTid;
    std::uint32_t recursion;
    std::uint64_t ownerStart;
};

bool OwnerGone(const State& s) {
    return s.ownerPid != 0 &&
           !(ProcessAlive(s.ownerPid, s.ownerStart) && ThreadAlive(s.ownerPid, s.ownerTid));
}

bool OwnedByMe(const State& s) {
    return s.ownerPid == Me().pid && s.ownerTid == gettid();
}

void TakeOwnership(State& s) {
    s.ownerPid = Me().pid;
    s.ownerStart = Me().start;
    s.ownerTid = gettid();
    s.recursion = 1;
}

// ---- Domains over a pthread mutex (process-shared and robust in the table) and a generation
// count that every change raises. Waiters sleep on the count with a futex rather than on a
// condition variable: a process that dies while it waits leaves nothing behind that could stall
// the others.

class LockDomain : public WaitDomain {
  public:
    LockDomain(pthread_mutex_t* mutex, std::uint32_t* generation) : mutex_(mutex), generation_(generation) {}

    static void Init(pthread_mutex_t* mutex, bool shared) {
        pthread_mutexattr_t ma;
        pthread_mutexattr_init(&ma);
        if (shared) {
            pthread_mutexattr_setpshared(&ma, PTHREAD_PROCESS_SHARED);
            pthread_mutexattr_setrobust(&ma, PTHREAD_MUTEX_ROBUST);
        }
        pthread_mutex_init(mutex, &ma);
        pthread_mutexattr_destroy(&ma);
    }

    void Lock() override {
        if (pthread_mutex_lock(mutex_) == EOWNERDEAD)
            pthread_mutex_consistent(mutex_);  // a process died inside; the state stays usable
    }
    void Unlock() override { pthread_mutex_unlock(mutex_); }
    void Block(TimePoint until) override {
        // Wake at least every 50 ms to notice owners and holders that died without a word.
        auto left = std::min(until - std::chrono::steady_clock::now(),
                             std::chrono::steady_clock::duration(std::chrono::milliseconds(50)));
        auto ns = std::max<long long>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(left).count());
        timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        std::uint32_t seen = __atomic_load_n(generation_, __ATOMIC_SEQ_CST);
        Unlock();
        syscall(SYS_futex, generation_, FUTEX_WAIT, seen, &timeout, nullptr, 0);
        Lock();
    }
    // With the lock held: tells every waiter that something changed.
    void NotifyAll() {
        __atomic_add_fetch(generation_, 1, __ATOMIC_SEQ_CST);
        syscall(SYS_futex, generation_, FUTEX_WAKE, INT32_MAX, nullptr, nullptr, 0);
    }

  private:
    pthread_mutex_t* mutex_;
    std::uint32_t* generation_;
};

class LocalDomain : public LockDomain {
  public:
    LocalDomain() : LockDomain(&mutex_, &generation_) { Init(&mutex_, false); }

  private:
    pthread_mutex_t mutex_;
    std::uint32_t generation_ = 0;
};

LocalDomain& Local() {
    static auto* domain = new LocalDomain;
    return *domain;
}

// ---- The shared table of one root.

constexpr std::uint32_t kMagic = 0x4C4B5359;
constexpr std::uint32_t kVersion = 2;
constexpr int kSlots = 256;
constexpr int kHolders = 32;
constexpr size_t kNameBytes = 1024;

struct Holder {
    std::int32_t pid;
    std::uint32_t count;
    std::uint64_t start;
};

struct Slot {
    char name[kNameBytes];  // "Global\..." or "Local\...", UTF-8; empty when free
    State state;
    Holder holders[kHolders];
};

struct Table {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t size;
    pthread_mutex_t mutex;
    std::uint32_t generation;
    Slot slots[kSlots];
};

class SharedTable {
  public:
    static std::shared_ptr<SharedTable> ForRoot() {
        static std::mutex mutex;
        static std::map<fs::path, std::weak_ptr<SharedTable>> tables;
        std::lock_guard lock(mutex);
        fs::path file = RootFolder() / "run" / "sync";
        if (auto table = tables[file].lock())
            return table;
        auto table = Open(file);
        if (table)
            tables[file] = table;
        return table;
    }

    ~SharedTable() {
        munmap(table_, sizeof(Table));
        close(fd_);
    }

    LockDomain& domain() { return domain_; }
    Slot& slot(int k) { return table_->slots[k]; }

    // With the domain locked: drops holders that have ended; frees a slot nobody holds.
    bool Live(Slot& s) {
        if (!s.name[0])
            return false;
        bool any = false;
        for (Holder& h : s.holders) {
            if (h.count && !ProcessAlive(h.pid, h.start))
                h = Holder{};
            any |= h.count != 0;
        }
        if (!any)
            std::memset(&s, 0, sizeof s);
        return any;
    }

    int Find(const std::string& name) {
        for (int k = 0; k < kSlots; ++k)
            if (std::strncmp(table_->slots[k].name, name.c_str(), kNameBytes) == 0 && Live(table_->slots[k]))
                return k;
        return -1;
    }

    int FreeSlot() {
        for (int k = 0; k < kSlots; ++k)
            if (!Live(table_->slots[k]))
                return k;
        return -1;
    }

    static bool Hold(Slot& s) {
        Self me = Me();
        Holder* empty = nullptr;
        for (Holder& h : s.holders) {
            if (h.count && h.pid == me.pid && h.start == me.start) {
                ++h.count;
                return true;
            }
            if (!h.count && !empty)
                empty = &h;
        }
        if (!empty)
            return false;
        *empty = Holder{me.pid, 1, me.start};
        return true;
    }

    void Release(int k) {
        domain_.Lock();
        Slot& s = table_->slots[k];
        Self me = Me();
        for (Holder& h : s.holders)
            if (h.count && h.pid == me.pid && h.start == me.start && --h.count == 0)
                h = Holder{};
        Live(s);
        domain_.Unlock();
    }

  private:
    SharedTable(int fd, Table* table) : fd_(fd), table_(table), domain_(&table->mutex, &table->generation) {}

    static std::shared_ptr<SharedTable> Open(const fs::path& file) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return nullptr;
        // The first process sets the table up; the lock keeps the others out meanwhile.
        flock(fd, LOCK_EX);
        struct stat st;
        bool fresh = fstat(fd, &st) != 0 || st.st_size != static_cast<off_t>(sizeof(Table));
        if (fresh && ftruncate(fd, sizeof(Table)) != 0) {
            flock(fd, LOCK_UN);
            close(fd);
            return nullptr;
        }
        void* memory = mmap(nullptr, sizeof(Table), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory == MAP_FAILED) {
            flock(fd, LOCK_UN);
            close(fd);
            return nullptr;
        }
        auto* table = static_cast<Table*>(memory);
        if (fresh || table->magic != kMagic || table->version != kVersion || table->size != sizeof(Table)) {
            std::memset(table, 0, sizeof(Table));
            LockDomain::Init(&table->mutex, true);
            table->version = kVersion;
            table->size = sizeof(Table);
            table->magic = kMagic;
        }
        flock(fd, LOCK_UN);
        return std::shared_ptr<SharedTable>(new SharedTable(fd, table));
    }

    int fd_;
    Table* table_;
    LockDomain domain_;
};

// ---- The objects.

class SyncObject : public Waitable {
  public:
    // An unnamed object of this process.
    explicit SyncObject(const State& initial) : domain_(&Local()), local_(initial), state_(&local_) {}
    // A named object: slot k of the shared table, held by this process.
    SyncObject(std::shared_ptr<SharedTable> table, int k)
        : domain_(&table->domain()), state_(&table->slot(k).state), table_(std::move(table)), slot_(k) {}
    ~SyncObject() override {
        if (table_)
            table_->Release(slot_);
    }

    WaitDomain& Domain() override { return *domain_; }
    LockDomain& Lockable() { return *domain_; }
    State& state() { return *state_; }

    bool Ready() override {
        if (state_->kind == kEvent)
            return state_->signaled;
        return state_->ownerPid == 0 || OwnedByMe(*state_) || OwnerGone(*state_);
    }

    bool Acquire() override {
        if (state_->kind == kEvent) {
            if (!state_->manualReset)
                state_->signaled = 0;
            return false;
        }
        if (OwnedByMe(*state_)) {
            ++state_->recursion;
            return false;
        }
        bool abandoned = state_->ownerPid != 0;
        TakeOwnership(*state_);
        return abandoned;
    }

  private:
    LockDomain* domain_;
    State local_{};
    State* state_;
    std::shared_ptr<SharedTable> table_;
    int slot_ = -1;
};

// A name's key in the table: the namespace prefix in one spelling, then the name as written.
// Empty for an unnamed object; nullopt (and the last error) for a name Windows refuses.
std::optional<std::string> Key(const std::string& name) {
    std::string rest = name, space = "Local\\";
    for (const char* prefix : {"Global\\", "Local\\"}) {
        size_t n = std::strlen(prefix);
        if (name.size() >= n && EqualsNoCase(std::string_view(name).substr(0, n), std::string_view(prefix))) {
            space = prefix;
            rest = name.substr(n);
        }
    }
    if (name.empty())
        return std::string();
    if (rest.find('\\') != std::string::npos) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    if (name.size() > MAX_PATH || space.size() + rest.size() >= kNameBytes) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return std::nullopt;
    }
    return space + rest;
}

std::string Utf8Name(LPCSTR name) {
    return name ? WideToUtf8(AnsiToWide(name)) : std::string();
}
std::string Utf8Name(LPCWSTR name) {
    return name ? WideToUtf8(WStringView(name)) : std::string();
}

// Creates (or, with openOnly, opens) an object; null and the last error on failure.
HANDLE Make(const std::string& name, const State& initial, bool openOnly) {
    auto key = Key(name);
    if (!key)
        return nullptr;
    if (key->empty()) {
        if (openOnly) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        SetLastError(ERROR_SUCCESS);
        return NewHandle(std::make_shared<SyncObject>(initial));
    }
    auto table = SharedTable::ForRoot();
    if (!table) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    table->domain().Lock();
    DWORD error = ERROR_SUCCESS;
    int k = table->Find(*key);
    if (k >= 0) {
        if (table->slot(k).state.kind != initial.kind)
            error = ERROR_INVALID_HANDLE;
        else if (!SharedTable::Hold(table->slot(k)))
            error = ERROR_NOT_ENOUGH_MEMORY;
        else if (!openOnly)
            error = ERROR_ALREADY_EXISTS;
    } else if (openOnly) {
        error = ERROR_FILE_NOT_FOUND;
    } else if ((k = table->FreeSlot()) < 0) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    } else {
        Slot& s = table->slot(k);
        std::memset(&s, 0, sizeof s);
        std::strncpy(s.name, key->c_str(), kNameBytes - 1);
        s.state = initial;
        SharedTable::Hold(s);
    }
    table->domain().Unlock();
    if (error != ERROR_SUCCESS && error != ERROR_ALREADY_EXISTS) {
        SetLastError(error);
        return nullptr;
    }
    HANDLE handle = NewHandle(std::make_shared<SyncObject>(table, k));
    SetLastError(error);
    return handle;
}

State EventState(BOOL manualReset, BOOL initialState) {
    return State{kEvent,
                 static_cast<std::uint8_t>(manualReset != FALSE),
                 static_cast<std::uint8_t>(initialState != FALSE),
                 0,
                 0,
                 0,
                 0};
}

State MutexState(BOOL initialOwner) {
    State s{kMutex, 0, 0, 0, 0, 0, 0};
    if (initialOwner)
        TakeOwnership(s);
    return s;
}

template <typename Char>
HANDLE NewEvent(BOOL manualReset, BOOL initialState, const Char* name) {
    return Make(Utf8Name(name), EventState(manualReset, initialState), false);
}

template <typename Char>
HANDLE OpenNamed(Kind kind, const Char* name) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    State probe{kind, 0, 0, 0, 0, 0, 0};
    return Make(Utf8Name(name), probe, true);
}

// Only a new mutex is owned at once; an existing one is not taken by its creation.
template <typename Char>
HANDLE NewMutex(BOOL initialOwner, const Char* name) {
    return Make(Utf8Name(name), MutexState(initialOwner), false);
}

// Changes an object's state under its domain's lock and wakes the waiters.
template <typename Change>
BOOL Modify(HANDLE handle, Kind kind, Change change) {
    auto object = HandleAs<SyncObject>(handle);
    if (!object || object->state().kind != kind) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto& domain = object->Lockable();
    domain.Lock();
    DWORD error = change(object->state());
    domain.NotifyAll();
    domain.Unlock();
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return FALSE;
    }
    return TRUE;
}

// ---- Waits.

// With the domain(s) locked: the result when the wait is satisfied now, else nullopt.
std::optional<DWORD> TryTake(const std::vector<std::shared_ptr<Waitable>>& objects, bool all) {
    if (all) {
        for (const auto& object : objects)
            if (!object->Ready())
                return std::nullopt;
        bool abandoned = false;
        for (const auto& object : objects)
            abandoned |= object->Acquire();
        return abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0;
    }
    for (size_t k = 0; k < objects.size(); ++k)
        if (objects[k]->Ready())
            return (objects[k]->Acquire() ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + static_cast<DWORD>(k);
    return std::nullopt;
}

DWORD Wait(const std::vector<std::shared_ptr<Waitable>>& objects, bool all, DWORD milliseconds) {
    const auto start = std::chrono::steady_clock::now();
    const TimePoint until =
        milliseconds == INFINITE ? TimePoint::max() : start + std::chrono::milliseconds(milliseconds);
    WaitDomain& first = objects[0]->Domain();
    bool oneDomain =
        std::all_of(objects.begin(), objects.end(), [&](const auto& o) { return &o->Domain() == &first; });
    if (oneDomain) {
        first.Lock();
        for (;;) {
            if (auto result = TryTake(objects, all)) {
                first.Unlock();
                return *result;
            }
            if (std::chrono::steady_clock::now() >= until) {
                first.Unlock();
                return WAIT_TIMEOUT;
            }
            first.Block(until);
        }
    }
    // Several domains: look at each in turn, and poll.
    for (;;) {
        std::vector<WaitDomain*> domains;
        for (const auto& object : objects)
            if (std::find(domains.begin(), domains.end(), &object->Domain()) == domains.end())
                domains.push_back(&object->Domain());
        for (auto* domain : domains)
            domain->Lock();
        auto result = TryTake(objects, all);
        for (auto it = domains.rbegin(); it != domains.rend(); ++it)
            (*it)->Unlock();
        if (result)
            return *result;
        if (std::chrono::steady_clock::now() >= until)
            return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace
}  // namespace lk::sync

using namespace lk::sync;

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL m, BOOL s, LPCSTR name) {
    return NewEvent(m, s, name);
}
HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL m, BOOL s, LPCWSTR name) {
    return NewEvent(m, s, name);
}
HANDLE OpenEventA(DWORD, BOOL, LPCSTR name) {
    return OpenNamed(kEvent, name);
}
HANDLE OpenEventW(DWORD, BOOL, LPCWSTR name) {
    return OpenNamed(kEvent, name);
}
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL owner, LPCSTR name) {
    return NewMutex(owner, name);
}
HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES, BOOL owner, LPCWSTR name) {
    return NewMutex(owner, name);
}
HANDLE OpenMutexA(DWORD, BOOL, LPCSTR name) {
    return OpenNamed(kMutex, name);
}
HANDLE OpenMutexW(DWORD, BOOL, LPCWSTR name) {
    return OpenNamed(kMutex, name);
}

BOOL SetEvent(HANDLE event) {
    return Modify(event, kEvent, [](State& s) {
        s.signaled = 1;
        return ERROR_SUCCESS;
    });
}

BOOL ResetEvent(HANDLE event) {
    return Modify(event, kEvent, [](State& s) {
        s.signaled = 0;
        return ERROR_SUCCESS;
    });
}

BOOL ReleaseMutex(HANDLE mutex) {
    return Modify(mutex, kMutex, [](State& s) {
        if (!OwnedByMe(s))
            return ERROR_NOT_OWNER;
        if (--s.recursion == 0)
            s.ownerPid = s.ownerTid = 0;
        return ERROR_SUCCESS;
    });
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<Waitable>> objects;
    for (DWORD k = 0; k < count; ++k) {
        auto object = lk::HandleAs<Waitable>(handles[k]);
        if (!object)
            return WAIT_FAILED;
        objects.push_back(std::move(object));
    }
    return Wait(objects, waitAll != FALSE, milliseconds);
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}
