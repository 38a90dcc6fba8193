// The enhancement settings string: entries "Key=value;" whose values hold ":"-separated
// fields, with an optional embedded defaults part between the first and the last "#". These
// are the text operations that read and write it; ANSI text, no COM, no windows.
#pragma once

#include <string>
#include <string_view>

// The value of the entry of that key (the key includes its "="): the text after the key's first
// occurrence up to the next ";"; empty when there is none. Keys are found as plain substrings,
// wherever they stand (after a blank too).
std::string GetSettingValue(std::string_view text, std::string_view key);

// Moves the first field of `rest` into `head`; the whole rest when it holds no separator.
void SplitSettingValue(std::string& head, std::string& rest, char separator);

// `kind` '|': the value is one of the list's items (or empty); '~': the value read as a number
// lies in the inclusive range "lo~hi". A value holding the kind character is never allowed.
bool IsSettingValueAllowed(std::string_view value, std::string_view allowed, char kind);

// The built-in default string.
std::string BuildDefaultSettings();

// Removes every occurrence of the entry text ("key+value;").
void RemoveSettingEntry(std::string& text, std::string_view entry);

// Replaces every occurrence of `from` in `text` (plain text, left to right).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// The text read as `atoi` reads it (leading white space, sign, digits; 0 when there are none),
// kept inside the 32-bit range.
int ReadInt(std::string_view text);

// Whether the text holds an entry of that key (possibly with an empty value).
bool HasSettingEntry(std::string_view text, std::string_view key);
