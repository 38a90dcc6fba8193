// The test page server's class and what its page writes, for the tests of `lkhost page`.
#pragma once

#include "Platform/Base/Guid.h"

inline constexpr CLSID CLSID_LkTestPage = MakeGuid("{7C1E4A52-3B9D-4F06-8E2A-5D4C3B2A1908}");
inline constexpr const char* kLkTestPageProgId = "LkTest.Page.1";

// The page's controls.
inline constexpr int kTestPageText = 301;     // edit
inline constexpr int kTestPageCheck = 302;    // check box
inline constexpr int kTestPageClear = 303;    // push button: asks, then clears the edit
inline constexpr int kTestPageChoice = 304;   // drop-down list
inline constexpr int kTestPageObjects = 305;  // static: how many objects the page was given

// Apply writes the edit's text, the check and the choice here (HKEY_CURRENT_USER).
inline constexpr const char16_t* kTestPageKey = u"Software\\LkTestPage";
