// Whole files in and out, with the Status and last error GDI+ gives for a file it cannot use.
#pragma once

#include <span>
#include <vector>

#include "Platform/Imaging/Picture.h"

namespace lk::imaging {

// FileNotFound for a missing file or folder, Win32Error (with the last error set) for any other
// failure to read, ValueOverflow for a file above 1 GiB.
Status ReadWholeFile(const WCHAR* filename, std::vector<BYTE>& bytes);

// Win32Error (with the last error set) when the file cannot be written; a file written in part
// is removed.
Status WriteWholeFile(const WCHAR* filename, std::span<const BYTE> bytes);

}  // namespace lk::imaging
