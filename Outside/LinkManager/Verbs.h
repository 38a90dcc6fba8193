// lkhost's verbs: each file of the program adds its own with a static Verb object, and main
// dispatches on the first argument.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace lkhost {

using Arguments = std::span<const std::string>;

struct Verb {
    // Adds the verb to the table (a static object in the verb's own file).
    Verb(const char* name, const char* usage, int (*run)(Arguments));
    const char* name;
    const char* usage;  // the arguments, for the help text
    int (*run)(Arguments);
};

const std::vector<const Verb*>& Verbs();

}  // namespace lkhost
