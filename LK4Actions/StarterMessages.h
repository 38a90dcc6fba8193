// The service starter's two message boxes, in the user's language.
#pragma once

#include <string>

// The three-letter code of the user's UI language ("ENU", "DEU", "CHS", ...).
std::u16string GetMessageLanguage();

// "No scanner connected": an OK box.
void ShowNoScannerMessage();

// "The monitor is not started, start it?": true for Yes.
bool AskToStartMonitor();
