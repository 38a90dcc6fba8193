// Checks of what the user typed into an edit field of a dialog: a failed check shows its
// message as a balloon tip on the field.
#pragma once

#include <string_view>

#include "Platform/Ui/Handles.h"

// Shows the message as a balloon tip, without title or icon, on the dialog's edit control.
void ShowEditBalloonTip(HWND dialog, int controlId, LPCWSTR message);

// False, after the balloon, when the text holds any of the characters; true otherwise.
bool CheckInvalidCharacters(HWND dialog, int controlId, std::string_view text, std::string_view characters,
                            LPCWSTR message);

// Letters, digits, "-" and "." only (an empty name passes); more than 63 characters fail
// without a balloon.
bool ValidateHostName(HWND dialog, int controlId, std::string_view text, LPCWSTR message);

// Digits only, not empty, at most 65535 ("0" passes).
bool ValidatePortNumber(HWND dialog, int controlId, std::string_view text, LPCWSTR message);

// Digits only; an empty text passes.
bool ValidateDigitsOnly(HWND dialog, int controlId, std::string_view text, LPCWSTR message);
