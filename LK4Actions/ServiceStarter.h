// The service starter: one verb per run, or the start of the monitor's service.
#pragma once

#include <string>
#include <string_view>

// What WinMain receives of a command line: the text after the program name and the one blank
// that ends it, nothing split off.
std::u16string WinMainText(std::u16string_view commandLine);

// Does what the text asks: "StartLKMonEx", "ConfigureLKMonEx", "LaunchLK4Help" or "ShowLK4Log"
// exactly as written; any other text starts the monitor's service once no installation runs.
void RunServiceStarter(std::u16string_view verb);
