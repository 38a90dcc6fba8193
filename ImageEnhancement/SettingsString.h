// The enhancement settings string: entries "Key=value;" whose values hold ":"-separated
// fields, with an optional embedded defaults part between the first and the last "#". These
// are the text operations that read and write it; ANSI text, no COM, no windows.
#pragma once

#include <string>
#include <string_view>

// The value of the entry of that key (the key includes its "="); empty when there is none. A
// key is found only where an entry starts (at the start of the text, after ";" or after "#"),
// so "BDR=" is not found inside "XBDR=".
std::string GetSettingValue(std::string_view text, std::string_view key);

// Moves the first field of `rest` into `head`; the whole rest when it holds no separator.
void SplitSettingValue(std::string& head, std::string& rest, char separator);

// `kind` '|': the value is one of the list's items (or empty); '~': the value read as a number
// lies in the inclusive range "lo~hi". A value holding the kind character is never allowed.
bool IsSettingValueAllowed(std::string_view value, std::string_view allowed, char kind);

// The built-in default string.
std::string BuildDefaultSettings();

// Removes every whole entry "key+value;" that equals `entry` exactly.
void RemoveSettingEntry(std::string& text, std::string_view entry);

// Replaces every occurrence of `from` in `text` (plain text, left to right).
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// The text read as `atoi` reads it (leading white space, sign, digits; 0 when there are none),
// kept inside the 32-bit range.
int ReadInt(std::string_view text);

// The keys the settings page writes, in the order it writes them.
inline constexpr std::string_view kPageKeys[] = {
    "AutoCrop=",    "AutoDeskew=",  "AutoColorDetect=", "BlankPageRemoval=",      "EdgeCleanup=",
    "Despeckle=",   "RotateImage=", "ColorDropout=",    "CDThresholdBackground=", "BDR=",
    "FlipBackSide="};

// Whether the text holds an entry of that key (possibly with an empty value).
bool HasSettingEntry(std::string_view text, std::string_view key);

// Whether enhancement is on: the text holds at least one of the page's entries. A text that
// only carries other keys along (identity, gray level, gamma tables) asks for no enhancement.
bool IsEnhancementOn(std::string_view text);

// Removes every entry of the key, whatever its value (through its ";", or to the end).
void RemoveKeyEntries(std::string& text, std::string_view key);
