// A root for the service starter's tests: the stand-in scanner driver registered and
// connected, the product key present, the log folder made.
#pragma once

#include <string>
#include <vector>

#include "LinkSupport/tests/Installed.h"
#include "Platform/Registry/RegKey.h"

class StarterRoot : public lk::testing::InstalledRoot {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A DWORD of the stand-in scanner's key, or a string of it.
    static void SetScanner(const char16_t* name, DWORD value);
    static void SetScanner(const char16_t* name, const char16_t* text);
    // A DWORD of the product key; -1 when it (or the key) is missing.
    static long long ProductValue(const char16_t* name);
    // The messages of the log, without their time stamps.
    std::vector<std::string> LogMessages() const;
};
