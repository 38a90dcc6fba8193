/*
 * Mounts a size-limited tmpfs for the object's lifetime, and remembers whether that worked.
 */
#include "Platform/Testing/SmallDisk.h"

#include <sys/mount.h>

#include <string>

namespace lk::testing {

SmallDisk::SmallDisk(const std::filesystem::path& folder, size_t bytes) : folder_(folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Without this test, a failed mount could lead to detaching some other file system mounted
    // there.
    if (mounted_)
        umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace lk::testing
