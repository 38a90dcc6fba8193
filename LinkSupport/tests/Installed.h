// Forwards to Platform/Testing/InstalledRoot.h for the tests that still name this header; to go
// once they include that one.
#pragma once

#include "Platform/Testing/InstalledRoot.h"
