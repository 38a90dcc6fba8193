// Whether a scanner is connected, asked of every installed scanner driver.
#pragma once

#include <cstddef>
#include <string_view>

// True when a driver of the scanner-driver category reports a connected device.
bool IsScannerConnected();

// The device number of the entry at `index` of a ":"-separated device list, moving `index` on:
// the digits after the entry's first "#" (0 without "#" or digits); -1 past the last entry.
int NextDeviceEntry(std::string_view deviceList, size_t& index);
