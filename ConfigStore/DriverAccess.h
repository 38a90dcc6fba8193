// What the store asks of a scanner's driver: the device selected by the number after "#" in
// the scanner's name, its default scan settings and its button list. A missing or failing
// driver gives nothing; the store goes on without it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigStore/IScannerDriver.h"

namespace lk::config {

// The leading block of the driver's default settings, or nothing when the driver cannot be
// created, cannot select the device or does not hand them out.
std::optional<ScanDefaults> DriverDefaults(REFCLSID driver, std::string_view scanner);

// The button names after the last ":" of the driver's list, when the driver hands out its
// default settings (a driver that cannot is taken not to be there); empty otherwise.
std::vector<std::string> DriverButtons(REFCLSID driver, std::string_view scanner);

// The device number after the last "#" of a scanner name, 0 without one.
LONG DeviceNumber(std::string_view scanner);

}  // namespace lk::config
