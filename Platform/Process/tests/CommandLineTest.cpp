#include <gtest/gtest.h>

#include "Platform/Base/Memory.h"
#include "Platform/Base/Text.h"
#include "Platform/Process/CommandLine.h"

namespace lk {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, ParsesAsWindowsParses) {
    struct Case {
        const char* line;
        Args shell;    // CommandLineToArgvW
        Args runtime;  // the C runtime's argv
    };
    const Case cases[] = {
        {R"(prog.exe a b)", {"prog.exe", "a", "b"}, {}},
        {R"("C:\Program Files\x.exe" "hello there.txt")",
         {R"(C:\Program Files\x.exe)", "hello there.txt"},
         {}},
        {R"(p "C:\Hello there.txt")", {"p", R"(C:\Hello there.txt)"}, {}},
        {R"(p "hello\"there")", {"p", R"(hello"there)"}, {}},
        {R"(p "hello\\")", {"p", R"(hello\)"}, {}},
        {R"(p a\\\b d"e f"g h)", {"p", R"(a\\\b)", "de fg", "h"}, {}},
        {R"(p a\\\"b c d)", {"p", R"(a\"b)", "c", "d"}, {}},
        {R"(p a\\\\"b c" d e)", {"p", R"(a\\b c)", "d", "e"}, {}},
        {R"(p "" x)", {"p", "", "x"}, {}},
        {"p \t  a\t\tb   ", {"p", "a", "b"}, {}},
        // The program name: no backslash rules, up to the quote or the first blank.
        {R"("C:\dir\"x y)", {R"(C:\dir\)", "x", "y"}, {}},
        {R"(C:\a\"b c)", {R"(C:\a\"b)", "c"}, {}},
        // Two quotes inside a quoted part: a literal quote; the shell leaves the quoted part.
        {R"(p "a""b c")", {"p", R"(a"b)", "c"}, {"p", R"(a"b c)"}},
        {R"(p """a b""")", {"p", R"("a)", R"(b")"}, {"p", R"("a b")"}},
        {R"(p a"b""c d"e)", {"p", R"(ab"c)", "de"}, {"p", R"(ab"c de)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommandLine(std::string_view(c.line)), c.shell) << c.line;
        const Args& runtime = c.runtime.empty() ? c.shell : c.runtime;
        EXPECT_EQ(SplitCommandLine(std::string_view(c.line), ArgvRules::Runtime), runtime) << c.line;
    }
}

TEST(CommandLineTest, BuiltCommandLinesParseBackToTheirArguments) {
    const Args cases[] = {
        {R"(C:\Program Files\App\app.exe)", "-open", R"(C:\MY SCANS\B.JPG)", "/JobStatus", "J7_JobStart"},
        {"p", "", "a b", "tab\there", R"(quote"inside)", R"(ends\)", R"(ends space\ )", R"(\\server\share)"},
        {"p", R"(a\\"b)", R"(\"\\)", R"(""")", R"(C:\dir\)", "*"},
    };
    for (const Args& args : cases) {
        std::string line = BuildCommandLine(args);
        EXPECT_EQ(SplitCommandLine(std::string_view(line)), args) << line;
        EXPECT_EQ(SplitCommandLine(std::string_view(line), ArgvRules::Runtime), args) << line;
    }
    EXPECT_EQ(BuildCommandLine(Args{R"(C:\Program Files\q.exe)", R"(C:\L\list.txt)"}),
              R"("C:\Program Files\q.exe" C:\L\list.txt)");
    EXPECT_EQ(QuoteArgument(std::string_view(R"(a "b" c\)")), R"("a \"b\" c\\")");
}

TEST(CommandLineTest, CommandLineToArgvWGivesOneBlock) {
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(u"LKSendMail.exe \"C:\\a b.pdf*C:\\c.pdf\"", &count);
    ASSERT_NE(argv, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::u16string(argv[0]), u"LKSendMail.exe");
    EXPECT_EQ(std::u16string(argv[1]), u"C:\\a b.pdf*C:\\c.pdf");
    EXPECT_EQ(argv[2], nullptr);
    EXPECT_EQ(LocalFree(argv), nullptr);
    argv = CommandLineToArgvW(u"", &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(std::u16string(argv[0]).substr(0, 3), u"Z:\\");  // the program's own file
    LocalFree(argv);
    EXPECT_EQ(CommandLineToArgvW(u"x", nullptr), nullptr);
}

TEST(CommandLineTest, PathsWithBlanksAreQuotedAndParseBack) {
    struct Case {
        const char* path;
        const char* quoted;
    };
    for (const Case& c : {Case{R"(C:\SCANS\A.JPG)", R"(C:\SCANS\A.JPG)"},
                          Case{R"(C:\Program Files\App\app.exe)", R"("C:\Program Files\App\app.exe")"},
                          Case{"C:\\tab\there.jpg", "\"C:\\tab\there.jpg\""},
                          Case{R"(C:\My Scans\)", R"("C:\My Scans\\")"}}) {
        EXPECT_EQ(QuotePath(std::string_view(c.path)), c.quoted);
        EXPECT_EQ(QuotePath(WStringView(Utf8ToWide(c.path))), Utf8ToWide(c.quoted));
        // As the program and as an argument, the path comes back whole.
        const std::string line =
            QuotePath(std::string_view(c.path)) + " " + QuotePath(std::string_view(c.path));
        const Args args = SplitCommandLine(std::string_view(line), ArgvRules::Runtime);
        ASSERT_EQ(args.size(), 2u) << line;
        EXPECT_EQ(args[1], c.path);
        if (std::string_view(c.path).back() != '\\') {
            EXPECT_EQ(args[0], c.path);
        }
    }
}

}  // namespace
}  // namespace lk
