#include "Platform/Base/InputIdle.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

namespace {

// The file the starting process waits for, named in the environment.
std::string& IdleFile() {
    static std::string file;
    return file;
}

void Announce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!IdleFile().empty())
            std::ofstream(IdleFile()) << "idle\n";
    });
}

// Runs as the program starts: its children do not inherit the name.
[[maybe_unused]] const bool kStarted = [] {
    if (const char* file = std::getenv("LARKSPAN_INPUT_IDLE"))
        IdleFile() = file;
    unsetenv("LARKSPAN_INPUT_IDLE");
    if (!dlsym(RTLD_DEFAULT, "lk_input_loop"))
        Announce();
    return true;
}();

}  // namespace

namespace lk {

void MarkInputIdle() {
    Announce();
}

}  // namespace lk
