// Case-insensitive lookups of names that do not exist as written. Such a lookup reads the whole
// folder, so an operation that creates many files in one folder (a split into pages, a CD
// staging) would grow with the square of their number. While a FolderIndexScope lives on a
// thread, the lookups of that thread keep one index of each folder they read, for the life of
// the operation: the operation's own new names are found in it (each is checked when looked up
// again), a case variant that another process creates meanwhile is not. The drive map, too, is
// taken as it stands for the life of the operation.
#pragma once

#include <filesystem>
#include <string>

namespace lk {

class FolderIndexScope {
  public:
    FolderIndexScope();
    ~FolderIndexScope();
    FolderIndexScope(const FolderIndexScope&) = delete;
    FolderIndexScope& operator=(const FolderIndexScope&) = delete;
};

namespace detail {

// Whether a FolderIndexScope lives on this thread.
bool InFolderIndexScope();

// Whether the scope of this thread holds an index of folder, which it then takes to be there.
bool IsIndexedFolder(const std::filesystem::path& folder);

// The native entry of folder whose Windows name equals windowsName without regard to case, the
// first in name order when several do; "" when none does.
std::string FindNoCase(const std::filesystem::path& folder, const std::string& windowsName);

}  // namespace detail
}  // namespace lk
