// lkhost, the link manager: the verbs of Verbs() with their arguments.
#include <cstdio>
#include <cstring>

#include "Outside/LinkManager/Verbs.h"

namespace lkhost {

std::vector<const Verb*>& Table() {
    static std::vector<const Verb*> verbs;
    return verbs;
}

Verb::Verb(const char* verbName, const char* verbUsage, int (*verbRun)(Arguments))
    : name(verbName), usage(verbUsage), run(verbRun) {
    Table().push_back(this);
}

const std::vector<const Verb*>& Verbs() {
    return Table();
}

}  // namespace lkhost

namespace {

int Usage() {
    std::fprintf(stderr, "usage: lkhost VERB [ARGUMENTS]\n");
    for (const lkhost::Verb* verb : lkhost::Verbs())
        std::fprintf(stderr, "  lkhost %s %s\n", verb->name, verb->usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const lkhost::Verb* verb : lkhost::Verbs())
        if (std::strcmp(verb->name, argv[1]) == 0)
            return verb->run(args);
    std::fprintf(stderr, "lkhost: unknown verb \"%s\"\n", argv[1]);
    return Usage();
}
