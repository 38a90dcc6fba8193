/*
 * Holds the path of the process's root and a count of its changes. RootFolder picks the path from
 * the environment on first use and keeps it, so later changes to those variables do not move it.
 * The mutex guards the path; the counter is atomic and is read without it.
 */
#include "Platform/Base/Root.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace lk {
namespace {

std::mutex g_mutex;
std::filesystem::path g_root;
std::atomic<unsigned> g_generation{1};

std::filesystem::path DefaultRoot() {
    if (const char* root = std::getenv("LARKSPAN_ROOT"); root && *root)
        return root;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "larkspan";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / ".local/share/larkspan";
}

}  // namespace

std::filesystem::path RootFolder() {
    std::lock_guard lock(g_mutex);
    if (g_root.empty()) {
        g_root = std::filesystem::absolute(DefaultRoot());
        std::error_code ec;
        std::filesystem::create_directories(g_root, ec);
    }
    return g_root;
}

std::optional<std::filesystem::path> ExistingRootFolder() {
    std::lock_guard lock(g_mutex);
    // The default is worked out here but not stored, so that a later RootFolder still finds g_root
    // empty and creates the folder.
    const std::filesystem::path root = g_root.empty() ? std::filesystem::absolute(DefaultRoot()) : g_root;
    std::error_code ec;
    return std::filesystem::is_directory(root, ec) ? std::optional(root) : std::nullopt;
}

void SetRootFolder(const std::filesystem::path& root) {
    std::lock_guard lock(g_mutex);
    g_root = std::filesystem::absolute(root);
    std::error_code ec;
    std::filesystem::create_directories(g_root, ec);
    setenv("LARKSPAN_ROOT", g_root.c_str(), 1);
    // Raised after the path is set, so a reader who sees the new number cannot get the old root
    // from RootFolder.
    ++g_generation;
}

unsigned RootGeneration() {
    return g_generation.load();
}

}  // namespace lk
