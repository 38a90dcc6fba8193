// The scrambled form in which destination pages keep account passwords in the registry: RC4 under
// a key text, the cipher bytes written as upper-case hexadecimal digits ("%02X" per byte). The
// SMTP and upload links and their agents read the same key text, so that each unscrambles what
// the other wrote.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Platform/Base/Types.h"

// Where an installation keeps its own key text (HKEY_LOCAL_MACHINE, a REG_SZ); without it the
// key is the built-in default, so that passwords stored before it was set stay readable.
inline constexpr std::string_view PasswordKeyKey = "Software\\Qelvane\\Larkspan 4.0";
inline constexpr std::string_view PasswordKeyValue = "PasswordKey";

// The registry text of the GUID laid out from four words, little-endian in order: the first is
// Data1, the second Data2 (low half) and Data3 (high half), the third and fourth Data4.
std::string BuildPasswordKeyText(const std::array<DWORD, 4>& words);

// The RC4 state: the permutation S and the two indexes.
struct Rc4State {
    std::array<BYTE, 256> S{};
    BYTE i = 0;
    BYTE j = 0;
};

// The RC4 key schedule: S the identity, i = j = 0, then S mixed under the key bytes.
void Rc4KeySchedule(std::string_view key, Rc4State& state);
// Runs the stream over the text, which becomes the cipher bytes; their "%02X" hexadecimal text.
std::string Rc4EncryptToHex(std::string& text, Rc4State& state);
// Decodes the digit pairs of the text (either case; any other character counts as 0, an odd
// trailing digit is dropped) and runs the stream over them: the plain bytes.
std::string Rc4DecryptFromHex(std::string_view hex, Rc4State& state);

// The key text in use: the installation's setting, else the default.
std::string PasswordKeyText();

// The stored text of a password: twice as long, digits "0" to "9" and "A" to "F"; empty for an
// empty password. The same password always gives the same text.
std::string ScramblePassword(std::string_view password);

// The password of a stored text. Hexadecimal digits count in either case; any other character
// counts as 0 and an odd trailing digit is dropped; the result ends at its first zero byte.
std::string UnscramblePassword(std::string_view stored);

// Both under a given key text (tests, and callers that read the key once).
std::string ScramblePassword(std::string_view password, std::string_view key);
std::string UnscramblePassword(std::string_view stored, std::string_view key);
