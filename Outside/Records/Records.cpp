#include "Outside/Records/Records.h"

#include <filesystem>
#include <fstream>

#include "Platform/Base/Root.h"

namespace lk::outside {

bool AppendRecord(std::string_view name, std::string_view line) {
    // A stand-in that outlives its root (a test's, removed) makes no root again.
    const std::optional<std::filesystem::path> root = ExistingRootFolder();
    if (!root)
        return false;
    // One level at a time, so that a root removed meanwhile is not made again either.
    const auto folder = *root / "run" / "records";
    std::error_code ec;
    std::filesystem::create_directory(folder.parent_path(), ec);
    std::filesystem::create_directory(folder, ec);
    std::ofstream out(folder / (std::string(name) + ".txt"), std::ios::app | std::ios::binary);
    out << line << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace lk::outside
