#include "LinkSupport/PasswordScrambling.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <vector>

#include "Platform/Base/Guid.h"
#include "Platform/Registry/Registry.h"

namespace {

// The default key's words; the key text itself is only ever assembled at run time.
constexpr std::array<DWORD, 4> kDefaultKeyWords = {0x6A1F3C29, 0x4E7B0D52, 0x8C93A1B4, 0x2F6E5D07};

// RC4 lives in OpenSSL's legacy provider: one library context of our own holds it, so that the
// process's default context stays as it is.
EVP_CIPHER* Rc4() {
    struct Context {
        OSSL_LIB_CTX* library = OSSL_LIB_CTX_new();
        OSSL_PROVIDER* legacy = library ? OSSL_PROVIDER_load(library, "legacy") : nullptr;
        EVP_CIPHER* cipher = legacy ? EVP_CIPHER_fetch(library, "RC4", nullptr) : nullptr;
    };
    static const Context context;
    return context.cipher;
}

// The RC4 stream under the key over the bytes (the same in both directions); false when the
// cipher is not at hand.
bool RunRc4(std::string_view key, std::vector<unsigned char>& bytes) {
    EVP_CIPHER* cipher = Rc4();
    if (!cipher || key.empty())
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    const int keyLength = static_cast<int>(key.size());
    int produced = 0;
    return ctx && EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr) == 1 &&
           EVP_CIPHER_CTX_set_key_length(ctx.get(), keyLength) == 1 &&
           EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                              nullptr) == 1 &&
           (bytes.empty() || EVP_EncryptUpdate(ctx.get(), bytes.data(), &produced, bytes.data(),
                                               static_cast<int>(bytes.size())) == 1);
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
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

std::string ScramblePassword(std::string_view password, std::string_view key) {
    std::vector<unsigned char> bytes(password.begin(), password.end());
    if (!RunRc4(key, bytes))
        return {};
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string stored;
    stored.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        stored.push_back(kDigits[b >> 4]);
        stored.push_back(kDigits[b & 0xF]);
    }
    return stored;
}

std::string UnscramblePassword(std::string_view stored, std::string_view key) {
    std::vector<unsigned char> bytes;
    bytes.reserve(stored.size() / 2);
    for (size_t n = 0; n + 1 < stored.size(); n += 2)
        bytes.push_back(static_cast<unsigned char>(DigitValue(stored[n]) * 16 + DigitValue(stored[n + 1])));
    if (!RunRc4(key, bytes))
        return {};
    std::string password(bytes.begin(), bytes.end());
    return password.substr(0, password.find('\0'));
}

std::string ScramblePassword(std::string_view password) {
    return ScramblePassword(password, PasswordKeyText());
}

std::string UnscramblePassword(std::string_view stored) {
    return UnscramblePassword(stored, PasswordKeyText());
}
