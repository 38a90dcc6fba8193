// The scrambled password form: RC4 as published (judged by known answers and by the openssl
// command), the hexadecimal text, the key text and its setting.
#include "LinkSupport/PasswordScrambling.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Registry/RegKey.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Testing/ReadAll.h"

namespace {

// Each test has a root of its own, so a key setting written in one does not change the default key
// in another.
class PasswordScrambling : public lk::testing::FreshRoot {
  protected:
    // Writes the setting that the calls without a key argument go by. A failed ASSERT leaves only
    // this helper, not the test that called it.
    static void SetKeySetting(const std::string& key) {
        lk::RegKey setting;
        ASSERT_EQ(setting.Create(HKEY_LOCAL_MACHINE, AnsiToWide(std::string(PasswordKeyKey))), ERROR_SUCCESS);
        ASSERT_EQ(setting.WriteString(AnsiToWide(std::string(PasswordKeyValue)), AnsiToWide(key)),
                  ERROR_SUCCESS);
    }
    // The hexadecimal cipher text of `openssl enc -rc4` with a 16-byte key given as hex; nothing
    // when openssl cannot run RC4 (its legacy provider does not load).
    std::optional<std::string> OpensslRc4(const std::string& keyHex, const std::string& plain) const {
        // The password travels in a file, so blanks and other characters in it never reach the
        // shell.
        const std::string input = (root() / "plain.bin").string();
        const std::string output = (root() / "cipher.bin").string();
        std::ofstream(input, std::ios::binary) << plain;
        // -K gives the key itself instead of a pass phrase, and -nosalt keeps a salt out of the
        // output, which leaves the bare cipher text. The default provider is named as well because
        // naming one provider stops it from being loaded by itself.
        const std::string command = "openssl enc -rc4 -provider legacy -provider default -nosalt -K " +
                                    keyHex + " -in '" + input + "' -out '" + output + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            return std::nullopt;
        std::string hex;
        for (unsigned char c : lk::testing::ReadAll(output)) {
            char pair[3];
            // Upper-case digits, as in the stored form. The unsigned char keeps bytes from 0x80 up
            // from being widened with their sign into more than two digits.
            std::snprintf(pair, sizeof pair, "%02X", c);
            hex += pair;
        }
        return hex;
    }
};

TEST_F(PasswordScrambling, KnownAnswersOfTheCipher) {
    struct Case {
        const char* key;
        const char* plain;
        const char* stored;
    };
    // The cipher keeps the length, and each byte is stored as two digits: the 9 letters of
    // "Plaintext" give 18.
    for (const Case& c : {Case{"Key", "Plaintext", "BBF316E8D940AF0AD3"}, Case{"Wiki", "pedia", "1021BF0420"},
                          Case{"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"}}) {
        EXPECT_EQ(ScramblePassword(c.plain, c.key), c.stored) << c.key;
        EXPECT_EQ(UnscramblePassword(c.stored, c.key), c.plain) << c.key;
    }
}

TEST_F(PasswordScrambling, OpensslAgreesUnderTheKeySetting) {
    const std::string key = "0123456789abcdef";  // 16 bytes, the key length of `openssl enc -rc4`
    SetKeySetting(key);
    std::string keyHex;
    // The key text is used byte for byte, so openssl gets the codes of its characters: "0" becomes
    // 30, and 16 characters make 32 digits.
    for (unsigned char c : key) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", c);
        keyHex += pair;
    }
    // The 300 characters go past the 256 steps in which RC4's index runs once through its state.
    for (const std::string& password :
         std::vector<std::string>{"s3cret!", "Pass word with blanks", std::string(300, 'x')}) {
        const std::optional<std::string> judged = OpensslRc4(keyHex, password);
        if (!judged)
            GTEST_SKIP() << "openssl cannot load its legacy provider for RC4";
        const std::string stored = ScramblePassword(password);
        EXPECT_EQ(stored, *judged);
        EXPECT_EQ(UnscramblePassword(stored), password);
    }
}

TEST_F(PasswordScrambling, TheDefaultKeyIsAGuidTextAndTheSettingReplacesIt) {
    const std::string key = PasswordKeyText();
    // 32 digits, 4 hyphens and 2 braces make 38.
    ASSERT_EQ(key.size(), 38u);
    EXPECT_EQ(key.front(), '{');
    EXPECT_EQ(key.back(), '}');
    EXPECT_EQ(key, ToUpper(key));
    // The words are laid out as a GUID in little-endian memory: 0x9ABCDEF0 gives its low half
    // first, as DEF0-9ABC, and 0x44332211 gives its bytes from the lowest up, as 1122-3344.
    EXPECT_EQ(BuildPasswordKeyText({0x12345678, 0x9ABCDEF0, 0x44332211, 0x88776655}),
              "{12345678-DEF0-9ABC-1122-334455667788}");

    // Taken before the setting exists; once it is written, the same call uses the other key.
    const std::string byDefault = ScramblePassword("hunter2");
    EXPECT_EQ(byDefault, ScramblePassword("hunter2", key));
    SetKeySetting("another key text");
    EXPECT_NE(ScramblePassword("hunter2"), byDefault);
    EXPECT_EQ(UnscramblePassword(ScramblePassword("hunter2")), "hunter2");
}

TEST_F(PasswordScrambling, StoredTextIsUpperCaseHexTwiceAsLongAndComesBackWhole) {
    // The lengths include the empty password, the length of the default key, and both sides of 512
    // and 1024.
    for (size_t length : {0, 1, 38, 511, 512, 1023, 1024, 3000}) {
        std::string password;
        for (size_t n = 0; n < length; ++n)
            password.push_back(static_cast<char>('!' + n % 90));
        const std::string stored = ScramblePassword(password);
        EXPECT_EQ(stored.size(), 2 * length);
        EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(stored, ScramblePassword(password));
        EXPECT_EQ(UnscramblePassword(stored), password) << length;
    }
}

TEST_F(PasswordScrambling, StoredTextsAsTheyMayBeFound) {
    const std::string key = "Secret";
    const std::string stored = ScramblePassword("Attack at dawn", key);
    struct Case {
        std::string stored;
        std::string password;
    };
    // Every position is deciphered by itself, so the first 6 digits give 3 characters, "Att",
    // whatever followed them.
    for (const Case& c :
         std::vector<Case>{Case{ToLower(stored), "Attack at dawn"},  // lower-case digits count as digits
                           Case{stored + "4", "Attack at dawn"},     // an odd trailing digit is dropped
                           Case{stored.substr(0, 6), "Att"},         // a cut text gives the start
                           Case{"", ""}}) {
        EXPECT_EQ(UnscramblePassword(c.stored, key), c.password) << c.stored;
    }
    // A character that is no digit counts as 0; a zero byte ends the password.
    std::string zeroAfterTwo = ScramblePassword(std::string("At\0ack", 6), key);
    // The length 6 was given so that the zero byte is scrambled too; the text comes back only up
    // to it.
    EXPECT_EQ(UnscramblePassword(zeroAfterTwo, key), "At");
    std::string withZ = stored;
    // The first digit is lost, so the result is compared with that of a 0 in its place and not
    // with the password.
    withZ[0] = 'Z';
    EXPECT_EQ(UnscramblePassword(withZ, key), UnscramblePassword("0" + stored.substr(1), key));
}

}  // namespace
