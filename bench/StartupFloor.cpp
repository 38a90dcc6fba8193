// The least start-up a program of the suite can have on this machine: a C++ program that links
// what every one of them loads (the C++ standard library and SQLite) and does nothing else.
// bench/startup.sh runs it beside the programs it measures.
#include <sqlite3.h>

#include <string>

int main(int argc, char**) {
    const std::string name(static_cast<size_t>(argc), 'x');
    return sqlite3_libversion()[0] == '\0' ? static_cast<int>(name.size()) : 0;
}
