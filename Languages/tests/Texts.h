// What the language tests judge a text by: its placeholders, its accelerator, whether it must
// differ from the English text, and the room it takes in a dialog's font.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Types.h"

namespace lk::languages {

// The tags of the ten further languages, as a user sets LARKSPAN_UI_LANGUAGE.
inline constexpr const char* kTags[] = {"zh-TW", "de-DE", "fr-FR", "it-IT", "ko-KR",
                                        "pt-BR", "ru-RU", "tr-TR", "zh-CN", "es-ES"};
inline constexpr LANGID kLanguages[] = {0x0404, 0x0407, 0x040C, 0x0410, 0x0412,
                                        0x0416, 0x0419, 0x041F, 0x0804, 0x0C0A};

// The printf and message-resource inserts of a text, in order ("%s", "%1!s!", "%d", "%1").
std::vector<std::u16string> Placeholders(std::u16string_view text);

// The accelerator of a text (the letter after a single "&"), folded to lower case.
std::optional<char16_t> Accelerator(std::u16string_view text);

// True when the language may write the text as English does: no letters, a name such as
// "SMTP" or "CD-ROM", a language's name that most languages share, or a word both languages
// share.
bool MaySameAsEnglish(std::u16string_view text, LANGID language);

// The width of the text on one line in dialog units of an 8-point Tahoma dialog: the font's
// average character is four units wide; lower-case letters run a little narrower and capitals
// wider, blanks and thin punctuation about half of it, East Asian characters twice.
double TextWidth(std::u16string_view text);

// The lines the text takes when wrapped at blanks (and between East Asian characters) to a
// width; a word wider than the width counts the lines it would spill over.
int WrappedLines(std::u16string_view text, double width);

}  // namespace lk::languages
