// The paths that LKSendMail is given: its whole command text is one argument, the paths joined
// by "*" inside double quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text after the program name, as WinMain receives it: the program name ends at its closing
// double quote when it starts with one, else at the first blank or tab; the blanks and tabs
// after it are skipped.
std::string_view CommandText(std::string_view commandLine);

// The pieces of the command text between its first and last character (the enclosing quotes,
// which are not checked), split at every "*"; empty pieces are skipped.
std::vector<std::string> SplitMailPaths(std::string_view commandText);
