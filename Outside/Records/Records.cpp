#include "Outside/Records/Records.h"

#include <filesystem>
#include <fstream>

#include "Platform/Base/Root.h"

namespace lk::outside {

bool AppendRecord(std::string_view name, std::string_view line) {
    const auto folder = RootFolder() / "run" / "records";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / (std::string(name) + ".txt"), std::ios::app | std::ios::binary);
    out << line << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace lk::outside
