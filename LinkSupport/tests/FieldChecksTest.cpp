/*
 * Runs the field checks against a real dialog and looks at both the verdict returned and the
 * balloon tip the field showed. Every text gets a fresh EditDialog, so balloon counts start at
 * zero and do not carry over.
 */
#include "LinkSupport/FieldChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "LinkSupport/tests/DialogFixture.h"

namespace {

using lk::testing::EditDialog;

constexpr LPCWSTR kMessage = u"Not allowed here";

using Check = bool (*)(HWND, int, std::string_view, LPCWSTR);

// The verdict and the balloon are separate columns because a check can fail silently: a host name
// of 64 characters is refused without a message, while 63 pass.
struct Case {
    const char* name;
    Check check;
    std::string text;
    bool passes;
    bool balloon;  // whether a failure shows the message
};

TEST(FieldChecks, EachCheckPassesOrFailsWithItsBalloon) {
    // 4294967317 is 2^32 + 21, so a parser wrapping at 32 bits would take it for port 21; forty
    // nines overflow 64 bits as well. An empty host or digits text passes, an empty port does not.
    const Case cases[] = {
        {"host empty", ValidateHostName, "", true, false},
        {"host name", ValidateHostName, "mail-1.example.com", true, false},
        {"host 63", ValidateHostName, std::string(63, 'a'), true, false},
        {"host 64", ValidateHostName, std::string(64, 'a'), false, false},
        {"host underscore", ValidateHostName, "mail_server", false, true},
        {"host blank", ValidateHostName, "mail server", false, true},
        {"port 0", ValidatePortNumber, "0", true, false},
        {"port 65535", ValidatePortNumber, "65535", true, false},
        {"port leading zeros", ValidatePortNumber, "000021", true, false},
        {"port 65536", ValidatePortNumber, "65536", false, true},
        {"port wraps 32 bits", ValidatePortNumber, "4294967317", false, true},
        {"port long", ValidatePortNumber, std::string(40, '9'), false, true},
        {"port empty", ValidatePortNumber, "", false, true},
        {"port 80a", ValidatePortNumber, "80a", false, true},
        {"port sign", ValidatePortNumber, "-1", false, true},
        {"digits empty", ValidateDigitsOnly, "", true, false},
        {"digits", ValidateDigitsOnly, "0123456789", true, false},
        {"digits blank", ValidateDigitsOnly, "12 3", false, true},
    };
    for (const auto& c : cases) {
        EditDialog dialog;
        EXPECT_EQ(c.check(dialog.window(), EditDialog::kField, c.text, kMessage), c.passes) << c.name;
        EXPECT_EQ(dialog.Balloons(), c.balloon ? 1 : 0) << c.name;
        if (c.balloon) {
            EXPECT_EQ(dialog.LastBalloon(), kMessage) << c.name;
        }
    }
}

TEST(FieldChecks, PathTextsRefuseTheCharactersGiven) {
    const std::string refused = "/*?\"<>|";
    // Each bad text below holds at least one of these characters.
    for (const std::string bad : {"C:/scans", "C:\\scans\\*", "a?b", "say \"x\"", "<a>", "a|b"}) {
        EditDialog dialog;
        EXPECT_FALSE(CheckInvalidCharacters(dialog.window(), EditDialog::kField, bad, refused, kMessage))
            << bad;
        EXPECT_EQ(dialog.LastBalloon(), kMessage);
    }
    EditDialog dialog;
    // Colon, backslash, blank and accented letters are not in the refused set.
    EXPECT_TRUE(CheckInvalidCharacters(dialog.window(), EditDialog::kField, "C:\\Scans\\Été 2026", refused,
                                       kMessage));
    EXPECT_EQ(dialog.Balloons(), 0);
}

}  // namespace
