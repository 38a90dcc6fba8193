#include "LinkSupport/PasswordScrambling.h"

#include <utility>

#include "Platform/Base/Guid.h"
#include "Platform/Registry/Registry.h"

namespace {

// The default key's words; the key text itself is only ever assembled at run time.
constexpr std::array<DWORD, 4> kDefaultKeyWords = {0x6A1F3C29, 0x4E7B0D52, 0x8C93A1B4, 0x2F6E5D07};

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

// One step of the stream: the next keystream byte.
BYTE Rc4Next(Rc4State& state) {
    state.i = static_cast<BYTE>(state.i + 1);
    state.j = static_cast<BYTE>(state.j + state.S[state.i]);
    std::swap(state.S[state.i], state.S[state.j]);
    return state.S[static_cast<BYTE>(state.S[state.i] + state.S[state.j])];
}

}  // namespace

std::string BuildPasswordKeyText(const std::array<DWORD, 4>& words) {
    GUID guid{};
    guid.Data1 = words[0];
    guid.Data2 = static_cast<WORD>(words[1] & 0xFFFF);
    guid.Data3 = static_cast<WORD>(words[1] >> 16);
    for (int n = 0; n < 4; ++n) {
        guid.Data4[n] = static_cast<BYTE>(words[2] >> (8 * n));
        guid.Data4[4 + n] = static_cast<BYTE>(words[3] >> (8 * n));
    }
    return GuidToString(guid);
}

std::string PasswordKeyText() {
    char text[1024];
    DWORD size = sizeof text;
    DWORD type = 0;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, std::string(PasswordKeyKey).c_str(),
                     std::string(PasswordKeyValue).c_str(), RRF_RT_REG_SZ, &type, text,
                     &size) == ERROR_SUCCESS &&
        text[0] != '\0')
        return text;
    return BuildPasswordKeyText(kDefaultKeyWords);
}

void Rc4KeySchedule(std::string_view key, Rc4State& state) {
    for (int n = 0; n < 256; ++n)
        state.S[n] = static_cast<BYTE>(n);
    state.i = state.j = 0;
    // An empty key adds nothing: the schedule never divides by its length.
    BYTE k = 0;
    for (size_t n = 0; n < 256; ++n) {
        k = static_cast<BYTE>(k + state.S[n] + (key.empty() ? 0 : static_cast<BYTE>(key[n % key.size()])));
        std::swap(state.S[n], state.S[k]);
    }
}

std::string Rc4EncryptToHex(std::string& text, Rc4State& state) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(text.size() * 2);
    for (char& c : text) {
        const auto cipher = static_cast<BYTE>(static_cast<BYTE>(c) ^ Rc4Next(state));
        c = static_cast<char>(cipher);
        hex.push_back(kDigits[cipher >> 4]);
        hex.push_back(kDigits[cipher & 0xF]);
    }
    return hex;
}

std::string Rc4DecryptFromHex(std::string_view hex, Rc4State& state) {
    std::string plain;
    plain.reserve(hex.size() / 2);
    for (size_t n = 0; n + 1 < hex.size(); n += 2) {
        const int cipher = DigitValue(hex[n]) * 16 + DigitValue(hex[n + 1]);
        plain.push_back(static_cast<char>(static_cast<BYTE>(cipher) ^ Rc4Next(state)));
    }
    return plain;
}

std::string ScramblePassword(std::string_view password, std::string_view key) {
    Rc4State state;
    Rc4KeySchedule(key, state);
    std::string text(password);
    return Rc4EncryptToHex(text, state);
}

std::string UnscramblePassword(std::string_view stored, std::string_view key) {
    Rc4State state;
    Rc4KeySchedule(key, state);
    std::string password = Rc4DecryptFromHex(stored, state);
    return password.substr(0, password.find('\0'));
}

std::string ScramblePassword(std::string_view password) {
    return ScramblePassword(password, PasswordKeyText());
}

std::string UnscramblePassword(std::string_view stored) {
    return UnscramblePassword(stored, PasswordKeyText());
}
