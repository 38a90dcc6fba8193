// The button event tool: raises a scanner button event or a folder release request from its
// command line, and lists known models, installed scanners and a model's buttons.
#pragma once

#include "Platform/Base/Types.h"

namespace lk::qelbutton {

// Runs one command line ("QelButton do <model> <button>", ...) in its own apartment and gives
// the program's exit code. Results and errors go to message boxes; "release" answers with its
// exit code alone.
int QelButtonMain(LPCWSTR commandLine);

}  // namespace lk::qelbutton
