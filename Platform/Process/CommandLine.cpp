/*
 * Splits, quotes and builds Windows command lines, and supplies the one this process was started
 * with. The templates Split, Quote and Build do the work for narrow and wide text alike, and the
 * public overloads only choose the type. At load time CaptureCommandLine takes a line left in the
 * environment by the starting process; without one, the line is rebuilt from /proc.
 * StartCommandLine settles on one of the two at its first use, and GetCommandLineA and
 * GetCommandLineW convert that UTF-8 text.
 */
#include "Platform/Process/CommandLine.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Memory.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Module.h"
#include "Platform/Files/Paths.h"

namespace lk {
namespace {

template <typename Char>
bool IsBlank(Char c) {
    return c == ' ' || c == '\t';
}

template <typename Char>
std::vector<std::basic_string<Char>> Split(std::basic_string_view<Char> line, ArgvRules rules) {
    using Text = std::basic_string<Char>;
    std::vector<Text> args;
    size_t i = 0, n = line.size();
    // The program name: no backslash rules.
    Text program;
    if (n && line[0] == '"') {
        size_t close = line.find(Char('"'), 1);
        // Without a closing quote the rest of the line is the program name.
        program = Text(line.substr(1, close == line.npos ? line.npos : close - 1));
        i = close == line.npos ? n : close + 1;
    } else {
        while (i < n && !IsBlank(line[i]))
            program += line[i++];
    }
    // Added even when the line is empty, so the result holds at least one element and callers may
    // take front().
    args.push_back(std::move(program));
    for (;;) {
        while (i < n && IsBlank(line[i]))
            ++i;
        // Reached after trailing blanks too, which therefore add no empty argument. A pair of
        // quotes standing alone does add one, since the argument is stored after the inner loop
        // whatever its length.
        if (i >= n)
            break;
        Text arg;
        bool quoted = false;
        while (i < n) {
            Char c = line[i];
            if (c == '\\') {
                // The whole run is counted first, because what it means depends on the character
                // after it. Three backslashes and a quote give one backslash and a literal quote;
                // with two, one backslash is added and the quote is left for the next pass to open
                // or close the quoted part.
                size_t run = 0;
                while (i < n && line[i] == '\\')
                    ++i, ++run;
                if (i < n && line[i] == '"') {
                    arg.append(run / 2, Char('\\'));
                    if (run % 2) {
                        arg += Char('"');
                        ++i;
                    }
                } else {
                    arg.append(run, Char('\\'));
                }
            } else if (c == '"') {
                // For "a""b c" the Shell rules give a"b and then c, because the doubled quote ends
                // the quoted part; the Runtime rules give the single argument a"b c.
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    arg += Char('"');
                    i += 2;
                    if (rules == ArgvRules::Shell)
                        quoted = false;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else if (!quoted && IsBlank(c)) {
                break;
            } else {
                arg += c;
                ++i;
            }
        }
        args.push_back(std::move(arg));
    }
    return args;
}

template <typename Char>
std::basic_string<Char> Quote(std::basic_string_view<Char> arg) {
    using Text = std::basic_string<Char>;
    // Backslashes alone need no quoting: with no double quote after them they are literal.
    if (!arg.empty() && arg.find_first_of(Text{' ', '\t', '"'}) == arg.npos)
        return Text(arg);
    Text out(1, Char('"'));
    // Backslashes are held back in run until the next character shows whether they must be
    // doubled. In x\"y the run is 1, so three backslashes go before the quote, which parse back to
    // one backslash and a literal quote.
    size_t run = 0;
    for (Char c : arg) {
        if (c == '\\') {
            ++run;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out.append(c == '"' ? 2 * run + 1 : run, Char('\\'));
        run = 0;
        out += c;
    }
    out.append(2 * run, Char('\\'));  // before the closing quote
    out += Char('"');
    return out;
}

template <typename Char>
std::basic_string<Char> QuoteWhenBlank(std::basic_string_view<Char> path) {
    using Text = std::basic_string<Char>;
    if (path.find_first_of(Text{' ', '\t'}) == Text::npos)
        return Text(path);
    // Only the backslashes at the end are counted, as they alone would touch the closing quote.
    size_t run = 0;
    while (run < path.size() && path[path.size() - 1 - run] == Char('\\'))
        ++run;
    return Char('"') + Text(path) + Text(run, Char('\\')) + Char('"');
}

template <typename Char>
std::basic_string<Char> Build(const std::vector<std::basic_string<Char>>& args) {
    using Text = std::basic_string<Char>;
    Text out;
    for (size_t k = 0; k < args.size(); ++k) {
        if (k == 0) {
            // The program name is not passed through Quote: backslashes have no special meaning in
            // it when parsed, so doubling them would change the path.
            bool blank = args[0].empty() || args[0].find_first_of(Text{' ', '\t'}) != Text::npos;
            out += blank ? Char('"') + args[0] + Char('"') : args[0];
        } else {
            out += Char(' ');
            out += Quote(std::basic_string_view<Char>(args[k]));
        }
    }
    return out;
}

// The command line handed over by the starting process, taken when the library is loaded and
// removed from the environment, so that programs started by other means do not inherit a
// command line that is not theirs. LARKSPAN_COMMAND_LINE_PROGRAM names the program it is for.
std::string& HandedCommandLine() {
    // A local static is built on first use. CaptureCommandLine may run before this file's
    // namespace-scope objects are constructed, so a plain global string could not be relied on
    // there.
    static std::string line;
    return line;
}
bool g_handed = false;

__attribute__((constructor)) void CaptureCommandLine() {
    const char* line = std::getenv("LARKSPAN_COMMAND_LINE");
    const char* program = std::getenv("LARKSPAN_COMMAND_LINE_PROGRAM");
    std::error_code ec;
    // Compares the files themselves, not the spelling of their paths. A line meant for another
    // program, passed on through a process in between, is not taken.
    if (line && program && std::filesystem::equivalent("/proc/self/exe", program, ec) && !ec) {
        HandedCommandLine() = line;
        g_handed = true;
    }
    unsetenv("LARKSPAN_COMMAND_LINE");
    unsetenv("LARKSPAN_COMMAND_LINE_PROGRAM");
}

// Started from a shell: the program's file through the drive map, then the arguments.
std::string RebuiltCommandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string all = s.str();
    std::vector<std::string> args;
    // Each argument ends with a NUL, and empty ones are kept: a, NUL, NUL, b, NUL gives a, an
    // empty argument and b.
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\0', start);
        args.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    std::error_code ec;
    std::string program = WindowsPath(std::filesystem::read_symlink("/proc/self/exe", ec));
    // Nothing could be read; the program's slot must exist before it is filled below.
    if (args.empty())
        args.emplace_back();
    if (!program.empty())
        args[0] = program;
    return Build(args);
}

// The command line of this process, as UTF-8.
const std::string& StartCommandLine() {
    // Fixed at the first call, by which time CaptureCommandLine has run.
    static const std::string line = g_handed ? HandedCommandLine() : RebuiltCommandLine();
    return line;
}

}  // namespace

std::vector<WString> SplitCommandLine(WStringView line, ArgvRules rules) {
    return Split(line, rules);
}
std::vector<std::string> SplitCommandLine(std::string_view line, ArgvRules rules) {
    return Split(line, rules);
}
WString QuoteArgument(WStringView argument) {
    return Quote(argument);
}
std::string QuoteArgument(std::string_view argument) {
    return Quote(argument);
}
WString QuotePath(WStringView path) {
    return QuoteWhenBlank(path);
}
std::string QuotePath(std::string_view path) {
    return QuoteWhenBlank(path);
}
WString BuildCommandLine(const std::vector<WString>& arguments) {
    return Build(arguments);
}
std::string BuildCommandLine(const std::vector<std::string>& arguments) {
    return Build(arguments);
}

std::optional<int> ParseCommandLineOptions(const ProgramUsage& usage, std::span<const ProgramOption> options,
                                           std::vector<std::string>& operands) {
    const std::vector<std::string> words =
        SplitCommandLine(std::string_view(GetCommandLineA()), ArgvRules::Runtime);
    // The first word is the program's name and is left out of the parsing.
    return ParseOptions(usage, std::span(words).subspan(words.empty() ? 0 : 1), options, operands);
}

}  // namespace lk

LPWSTR* CommandLineToArgvW(LPCWSTR commandLine, int* count) {
    if (!count) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<WString> args;
    if (!commandLine || !*commandLine) {
        WCHAR self[4096];
        DWORD n = GetModuleFileNameW(nullptr, self, 4096);
        args.emplace_back(self, n);
    } else {
        args = lk::SplitCommandLine(WStringView(commandLine));
    }
    // The block holds the pointers, one null pointer to end them, then the texts with their NULs.
    // Arguments a and bc need three pointers and five characters.
    size_t bytes = (args.size() + 1) * sizeof(LPWSTR);
    for (const auto& arg : args)
        bytes += (arg.size() + 1) * sizeof(WCHAR);
    auto* block = static_cast<LPWSTR*>(LocalAlloc(LMEM_FIXED, bytes));
    if (!block)
        return nullptr;
    // The texts start right behind the null pointer's slot.
    auto* text = reinterpret_cast<WCHAR*>(block + args.size() + 1);
    for (size_t k = 0; k < args.size(); ++k) {
        block[k] = text;
        std::memcpy(text, args[k].c_str(), (args[k].size() + 1) * sizeof(WCHAR));
        text += args[k].size() + 1;
    }
    block[args.size()] = nullptr;
    *count = static_cast<int>(args.size());
    return block;
}

LPSTR GetCommandLineA() {
    // One text per code page, kept for the life of the process.
    static std::mutex mutex;
    // Entries are not erased, and a map does not move them when others are added, so pointers
    // handed out earlier stay valid when the code page changes.
    static std::map<UINT, std::string> texts;
    std::lock_guard lock(mutex);
    auto [it, added] = texts.try_emplace(GetACP());
    if (added)
        it->second = WideToAnsi(Utf8ToWide(lk::StartCommandLine()));
    return it->second.data();
}

LPWSTR GetCommandLineW() {
    // Callers share this one writable text.
    static WString text = Utf8ToWide(lk::StartCommandLine());
    return text.data();
}
