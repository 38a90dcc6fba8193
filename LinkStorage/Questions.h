// The questions a CD transfer asks the person in front: message boxes without an owner, OK and
// Cancel, with the information icon.
#pragma once

#include <string>

// True when the answer is OK.
bool AskOkCancel(const std::string& text, const std::string& caption);
