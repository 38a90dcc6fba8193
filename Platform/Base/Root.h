// The root: the one folder that holds all state of an installation (registry.db, drive_c/,
// drives/, run/). LARKSPAN_ROOT names it; otherwise it is $XDG_DATA_HOME/larkspan, or
// ~/.local/share/larkspan. Tests point it at a fresh folder with SetRootFolder.
#pragma once

#include <filesystem>
#include <optional>

namespace lk {

// The current root, created on first use.
std::filesystem::path RootFolder();

// The current root when it is there, without making it: nothing once it is gone (a program
// that outlives a test's root must not make it again).
std::optional<std::filesystem::path> ExistingRootFolder();

// Points this process and the processes it starts (through LARKSPAN_ROOT) at another root.
void SetRootFolder(const std::filesystem::path& root);

// Changes whenever the root changes, so that modules can drop state cached for the old root.
unsigned RootGeneration();

}  // namespace lk
