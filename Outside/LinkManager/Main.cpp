// lkhost, the link manager: the verbs of Verbs() with their arguments.
#include <cstdio>
#include <cstring>

#include "Outside/LinkManager/Verbs.h"
#include "Platform/Base/Errors.h"

namespace lkhost {

std::vector<const Verb*>& Table() {
    static std::vector<const Verb*> verbs;
    return verbs;
}

namespace {

// The verb's usage with "lkhost NAME" before each of its forms.
std::string VerbUsage(const char* name, const char* usage) {
    std::string text, forms = usage;
    for (size_t start = 0; start <= forms.size();) {
        size_t end = forms.find('\n', start);
        if (end == std::string::npos)
            end = forms.size();
        // A line that begins with a blank goes on the form above it.
        const std::string line = forms.substr(start, end - start);
        const bool continued = line.starts_with(' ');
        text += (text.empty() ? "" : "       ") +
                (continued ? "" : "lkhost " + std::string(name) + (line.empty() ? "" : " ")) + line + "\n";
        start = end + 1;
    }
    return text;
}

}  // namespace

Verb::Verb(const char* verbName, const char* verbUsage, int (*verbRun)(const Verb&, Arguments))
    : name(verbName), usage("lkhost " + std::string(verbName), VerbUsage(verbName, verbUsage)), run(verbRun) {
    Table().push_back(this);
}

const std::vector<const Verb*>& Verbs() {
    return Table();
}

int Failed(const std::string& what, long hr) {
    const std::string text = ErrorMessage(static_cast<DWORD>(hr));
    std::fprintf(stderr, "lkhost: %s: 0x%08X%s%s\n", what.c_str(), static_cast<unsigned>(hr),
                 text.empty() ? "" : " ", text.c_str());
    return 1;
}

}  // namespace lkhost

namespace {

lk::ProgramUsage HostUsage() {
    std::string text =
        "lkhost VERB [ARGUMENTS]   (lkhost help VERB, or lkhost VERB --help: one verb's usage)\n";
    for (const lkhost::Verb* verb : lkhost::Verbs()) {
        const std::string& forms = verb->usage.Text();
        for (size_t start = 0, end; (end = forms.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = forms.substr(start, end - start);
            text += "  " + (line.starts_with("       ") ? line.substr(7) : line) + "\n";
        }
    }
    return lk::ProgramUsage("lkhost", text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return HostUsage().Error("name a verb");
    const std::string first = argv[1];
    if (first == "--help" || first == "-h" || (first == "help" && argc == 2))
        return HostUsage().Help();
    // "lkhost help VERB" is "lkhost VERB --help".
    if (first == "help" && argc == 3) {
        for (const lkhost::Verb* verb : lkhost::Verbs())
            if (std::string_view(argv[2]) == verb->name)
                return verb->usage.Help();
        return HostUsage().Error("unknown verb " + std::string(argv[2]));
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const lkhost::Verb* verb : lkhost::Verbs())
        if (first == verb->name)
            return verb->run(*verb, args);
    return HostUsage().Error((first.starts_with("-") ? "unknown option " : "unknown verb ") + first);
}
