// UTF-16LE text files with a byte-order mark, as the system writes its logs and lists, read by
// the stand-ins and lkhost.
#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Types.h"

namespace lk::outside {

// The text of the file at a Windows path; nothing when it is missing, has no byte-order mark or
// an odd number of bytes.
std::optional<WString> ReadUtf16File(const std::string& windowsPath);

}  // namespace lk::outside
