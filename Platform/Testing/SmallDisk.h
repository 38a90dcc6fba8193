// Test support: a small file system (a tmpfs of a given size) mounted on a folder of the test's
// root, so that a write runs out of space for real. Mounting needs the right to mount; where the
// test has none, Mounted() is false and the test skips.
#pragma once

#include <cstddef>
#include <filesystem>

namespace lk::testing {

class SmallDisk {
  public:
    // Creates folder when missing and mounts a file system of `bytes` there.
    SmallDisk(const std::filesystem::path& folder, size_t bytes);
    ~SmallDisk();  // unmounts (lazily, should a process still hold a file there)
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace lk::testing

// Skips the test when the small disk could not be mounted.
#define LK_REQUIRE_SMALL_DISK(disk) \
    if (!(disk).Mounted())          \
    GTEST_SKIP() << "no right to mount a small file system here"
