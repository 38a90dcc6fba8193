/*
 * Turns a command line into calls of the option takers and a list of operands, with getopt_long
 * doing the scanning. Both forms of ParseOptions end in one loop, which stops at the first help
 * request or error and returns the exit status that ProgramUsage gives; what the takers and
 * operands received before that stays. getopt_long keeps its place in global variables, so a taker
 * must not start another parse, nor may two threads parse at once.
 */
#include "Platform/Base/ProgramOptions.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace lk {

ProgramUsage::ProgramUsage(std::string program, std::string usage)
    : program_(std::move(program)), usage_(std::move(usage)) {}

int ProgramUsage::Help() const {
    std::printf("usage: %s", usage_.c_str());
    std::fflush(stdout);
    return 0;
}

int ProgramUsage::Error(const std::string& why) const {
    Message(why);
    std::fprintf(stderr, "usage: %s", usage_.c_str());
    return kExitUsage;
}

void ProgramUsage::Message(const std::string& text) const {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), text.c_str());
}

std::optional<int> ParseOptions(const ProgramUsage& usage, std::span<const std::string> args,
                                std::span<const ProgramOption> options, std::vector<std::string>& operands) {
    // getopt_long wants main's argv: a program name, then the words, then a null.
    std::vector<std::string> words;
    words.push_back(usage.Program());
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, which must not grow or change from here on.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Our options' codes start above every character code getopt_long returns itself.
    constexpr int kFirst = 0x100, kHelp = kFirst - 1;
    std::vector<option> table;
    // The table's size is read before the entry is added, so a code is kFirst plus the option's
    // index: the third option gets 0x102, and code - kFirst finds it again.
    for (const ProgramOption& o : options)
        table.push_back({o.name, o.hasValue ? required_argument : no_argument, nullptr,
                         kFirst + static_cast<int>(table.size())});
    table.push_back({"help", no_argument, nullptr, kHelp});
    table.push_back({nullptr, 0, nullptr, 0});

    // "-" first: operands come back in their place among the options (code 1), so that options
    // that act in order (lkhost page) keep theirs; ":" reports a missing value apart.
    optind = 0;
    // getopt_long stays silent, since usage.Error prints the messages.
    opterr = 0;
    const int argc = static_cast<int>(argv.size() - 1);
    for (;;) {
        // Before the first call optind is still 0 while scanning starts at argv[1]. The index is
        // kept because the call moves optind past the word a message must name.
        const int at = optind ? optind : 1;
        const int code = getopt_long(argc, argv.data(), "-:h", table.data(), nullptr);
        if (code == -1)
            break;
        if (code == 1) {
            operands.emplace_back(optarg);
        } else if (code == kHelp || code == 'h') {
            return usage.Help();
        } else if (code == ':') {
            return usage.Error(std::string(argv[at]) + " wants a value");
        } else if (code == '?') {
            const std::string word = at < argc ? argv[at] : "";
            // An unknown letter is in optopt: "-xq" is reported as "-x". An unknown long option
            // leaves optopt 0, and one given a value it does not take puts its code there, so the
            // "--" test shows the whole word for both.
            return usage.Error("unknown option " + (optopt && !word.starts_with("--")
                                                        ? "-" + std::string(1, char(optopt))
                                                        : word));
        } else {
            const ProgramOption& o = options[static_cast<size_t>(code - kFirst)];
            const std::string value = o.hasValue ? optarg : "";
            if (std::string why = o.take(value); !why.empty())
                return usage.Error("--" + std::string(o.name) + " " + value + ": " + why);
        }
    }
    // After "--" the scan ends early, and the words left are operands whatever they begin with.
    for (int k = optind; k < argc; ++k)
        operands.emplace_back(argv[k]);
    return std::nullopt;
}

std::optional<int> ParseOptions(const ProgramUsage& usage, int argc, char** argv,
                                std::span<const ProgramOption> options, std::vector<std::string>& operands) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ParseOptions(usage, args, options, operands);
}

std::string TakeNumber(const std::string& value, long low, long high, long& number) {
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(value.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. ERANGE catches a value that strtol has clamped to the limits of long. On refusal
    // number keeps its old value.
    if (value.empty() || *end != 0 || errno == ERANGE || parsed < low || parsed > high)
        return "wants a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    number = parsed;
    return "";
}

}  // namespace lk
