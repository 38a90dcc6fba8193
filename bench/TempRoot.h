// A root of a benchmark's own under TMPDIR, made the current root, removed when it goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/Base/Root.h"

class TempRoot {
  public:
    explicit TempRoot(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        lk::SetRootFolder(path_);
    }
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
