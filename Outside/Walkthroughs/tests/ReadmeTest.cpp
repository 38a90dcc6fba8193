// Runs the README's walk-throughs as a person would, each on a root of its own, and checks that
// they give what they say. A walk-through is a "console" block: a line "$ COMMAND" is run by bash
// (with the build's programs on PATH, in the walk-through's root), and the lines after it are
// what the command prints (standard output and error together), in order but not all of them:
// a line of the output may stand between two of them, and "..." in a line stands for any text.
// "[exit N]" says that the command exits with N (else it must exit 0).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Platform/Testing/FreshRoot.h"

namespace {

namespace fs = std::filesystem;

struct Step {
    std::string command;
    std::vector<std::string> expected;
    int exitCode = 0;
};

struct Walkthrough {
    std::string title;  // the heading above it
    int line = 0;
    std::vector<Step> steps;
};

std::vector<Walkthrough> ReadWalkthroughs(const fs::path& readme) {
    std::vector<Walkthrough> walks;
    std::ifstream in(readme);
    std::string title, text;
    bool inside = false;
    for (int number = 1; std::getline(in, text); ++number) {
        if (!inside && text.starts_with("#")) {
            title = text.substr(text.find(' ') + 1);
        } else if (!inside && text == "```console") {
            inside = true;
            walks.push_back({title, number, {}});
        } else if (inside && text == "```") {
            inside = false;
        } else if (inside && text.starts_with("$ ")) {
            walks.back().steps.push_back({text.substr(2), {}, 0});
        } else if (inside && text.starts_with("[exit ") && !walks.back().steps.empty()) {
            walks.back().steps.back().exitCode = std::stoi(text.substr(6));
        } else if (inside && !text.empty() && !walks.back().steps.empty()) {
            walks.back().steps.back().expected.push_back(text);
        }
    }
    return walks;
}

// Whether `line` matches `pattern`, where "..." stands for any text.
bool Matches(const std::string& line, const std::string& pattern) {
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        size_t dots = pattern.find("...", start);
        pieces.push_back(pattern.substr(start, dots == std::string::npos ? std::string::npos : dots - start));
        if (dots == std::string::npos)
            break;
        start = dots + 3;
    }
    if (pieces.size() == 1)
        return line == pattern;
    if (!line.starts_with(pieces.front()) || !line.ends_with(pieces.back()) ||
        line.size() < pieces.front().size() + pieces.back().size())
        return false;
    size_t at = pieces.front().size();
    for (size_t k = 1; k + 1 < pieces.size(); ++k) {
        at = line.find(pieces[k], at);
        if (at == std::string::npos || at > line.size() - pieces.back().size())
            return false;
        at += pieces[k].size();
    }
    return at <= line.size() - pieces.back().size();
}

// The bash script of a walk-through: each step's output between markers, then its exit code.
std::string Script(const Walkthrough& walk, const fs::path& root, const fs::path& bin) {
    std::string script = "export LARKSPAN_ROOT='" + root.string() + "' PATH='" + bin.string() +
                         "':\"$PATH\"\nmkdir -p \"$LARKSPAN_ROOT\" && cd \"$LARKSPAN_ROOT\" || exit 99\n";
    for (const Step& step : walk.steps)
        script += "echo @@step\n{ " + step.command + "\n} </dev/null 2>&1\necho \"@@exit $?\"\n";
    return script;
}

class Readme : public lk::testing::FreshRoot {};

TEST_F(Readme, WalkthroughsGiveWhatTheySay) {
    const std::vector<Walkthrough> walks = ReadWalkthroughs(SourceFolder() / "README.md");
    ASSERT_FALSE(walks.empty()) << SourceFolder() / "README.md";
    for (size_t w = 0; w < walks.size(); ++w) {
        const Walkthrough& walk = walks[w];
        SCOPED_TRACE("README.md:" + std::to_string(walk.line) + " (" + walk.title + ")");
        Run run = RunProgram("/bin/bash",
                             {"-c", Script(walk, root() / ("walk-" + std::to_string(w)), BinFolder())});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // The output of each step, by the markers.
        std::vector<std::vector<std::string>> outputs;
        std::vector<int> exits;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (line == "@@step")
                outputs.emplace_back();
            else if (line.starts_with("@@exit "))
                exits.push_back(std::stoi(line.substr(7)));
            else if (!outputs.empty())
                outputs.back().push_back(line);
        }
        ASSERT_EQ(outputs.size(), walk.steps.size()) << run.out;
        ASSERT_EQ(exits.size(), walk.steps.size()) << run.out;
        for (size_t s = 0; s < walk.steps.size(); ++s) {
            const Step& step = walk.steps[s];
            std::string shown;
            for (const std::string& line : outputs[s])
                shown += line + "\n";
            EXPECT_EQ(exits[s], step.exitCode) << "$ " << step.command << "\n" << shown;
            size_t at = 0;
            for (const std::string& expected : step.expected) {
                while (at < outputs[s].size() && !Matches(outputs[s][at], expected))
                    ++at;
                EXPECT_LT(at, outputs[s].size())
                    << "$ " << step.command << "\nwants: " << expected << "\nin:\n"
                    << shown;
                if (at == outputs[s].size())
                    break;
                ++at;
            }
        }
    }
}

}  // namespace
