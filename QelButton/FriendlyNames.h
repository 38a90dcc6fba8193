// Scanner friendly names as the command line gives them: "Name #n" picks device n of a driver
// that serves several devices.
#pragma once

#include "Platform/Base/Types.h"

namespace lk::qelbutton {

// The decimal number after the first "#" (leading blanks and a sign allowed, read up to the
// first other character, as _wtoi reads it); 0 when there is no "#" or no number after it.
int ParseDeviceNumber(WStringView name);

// The name cut before its first " #"; all of it when it holds none.
WStringView StripDeviceSuffix(WStringView name);

}  // namespace lk::qelbutton
