// One member of an interface as a type-library description names it: the name, the member id
// (the dispatch id of a dual interface) and how it is invoked. Interfaces list their members in
// slot order in a constexpr array, from which their description is built.
#pragma once

#include <string_view>

#include "Platform/Com/Automation.h"

struct InterfaceMember {
    std::string_view name;
    MEMBERID memid;
    WORD invokeKind;  // DISPATCH_METHOD or DISPATCH_PROPERTYGET
};
