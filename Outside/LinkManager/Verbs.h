// lkhost's verbs: each file of the program adds its own with a static Verb object, and main
// dispatches on the first argument. A verb parses its own arguments by the convention of
// ProgramOptions.h: "lkhost VERB --help" shows the verb's usage.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Platform/Base/ProgramOptions.h"

namespace lkhost {

using Arguments = std::span<const std::string>;

struct Verb {
    // Adds the verb to the table (a static object in the verb's own file); `usage` is the
    // verb's arguments, one line each for its forms.
    Verb(const char* name, const char* usage, int (*run)(const Verb& verb, Arguments));
    const char* name;
    lk::ProgramUsage usage;  // "lkhost NAME ..."
    int (*run)(const Verb& verb, Arguments);
};

const std::vector<const Verb*>& Verbs();

// What lkhost prints for a failed call: "lkhost: WHAT: 0xHRESULT the system's text"; 1.
int Failed(const std::string& what, long hr);

}  // namespace lkhost
