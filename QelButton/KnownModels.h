// The scanner models the tool knows by code, each with the CLSID of its driver class.
#pragma once

#include <cstddef>

#include "Platform/Base/Guid.h"
#include "Platform/Base/Types.h"

namespace lk::qelbutton {

struct KnownModel {
    CLSID driverClass;
    const char16_t* code;
};

inline constexpr std::size_t kKnownModelCount = 88;
extern const KnownModel KnownModelTable[kKnownModelCount];

// The first row whose code equals the text before its first "#" (all of it without one),
// compared over the code's full length without regard to case.
const KnownModel* FindKnownModel(WStringView text);

// The first row of a driver class.
const KnownModel* FindKnownModel(REFCLSID driverClass);

}  // namespace lk::qelbutton
