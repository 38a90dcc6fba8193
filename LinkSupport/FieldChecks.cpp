#include "LinkSupport/FieldChecks.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr std::string_view kHostNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.";
constexpr std::string_view kDigits = "0123456789";
constexpr size_t kMaxHostName = 63;
constexpr unsigned kMaxPort = 65535;

bool OnlyOf(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// The check's result, after the balloon when it failed.
bool Passes(bool passes, HWND dialog, int controlId, LPCWSTR message) {
    if (!passes)
        ShowEditBalloonTip(dialog, controlId, message);
    return passes;
}

// Whether a digits-only text stays within the largest port, read without overflow.
bool WithinPortRange(std::string_view digits) {
    unsigned value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > kMaxPort)
            return false;
    }
    return true;
}

}  // namespace

void ShowEditBalloonTip(HWND dialog, int controlId, LPCWSTR message) {
    EDITBALLOONTIP tip;
    tip.pszText = message;
    SendMessageW(GetDlgItem(dialog, controlId), EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip));
}

bool CheckInvalidCharacters(HWND dialog, int controlId, std::string_view text, std::string_view characters,
                            LPCWSTR message) {
    // Compared as characters, not bytes, so that no part of a multibyte character matches.
    const WString wide = AnsiToWide(text), refused = AnsiToWide(characters);
    return Passes(wide.find_first_of(refused) == WString::npos, dialog, controlId, message);
}

bool ValidateHostName(HWND dialog, int controlId, std::string_view text, LPCWSTR message) {
    if (text.size() > kMaxHostName)
        return false;
    return Passes(OnlyOf(text, kHostNameCharacters), dialog, controlId, message);
}

bool ValidatePortNumber(HWND dialog, int controlId, std::string_view text, LPCWSTR message) {
    return Passes(!text.empty() && OnlyOf(text, kDigits) && WithinPortRange(text), dialog, controlId,
                  message);
}

bool ValidateDigitsOnly(HWND dialog, int controlId, std::string_view text, LPCWSTR message) {
    return Passes(OnlyOf(text, kDigits), dialog, controlId, message);
}
