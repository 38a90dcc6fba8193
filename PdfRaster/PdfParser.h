// A PDF tokenizer and object parser over a ByteSource, bounded in the bytes it may consume,
// the nesting it accepts and the length of each string and name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "PdfRaster/Arena.h"
#include "PdfRaster/ByteSource.h"
#include "PdfRaster/PdfObject.h"

namespace pdfraster {

struct Token {
    enum Kind {
        kEnd,
        kInteger,
        kReal,
        kString,
        kName,
        kArrayOpen,
        kArrayClose,
        kDictOpen,
        kDictClose,
        kKeyword
    };
    Kind kind = kEnd;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;  // string bytes, name or keyword, valid until the parser's next call

    bool IsKeyword(std::string_view word) const { return kind == kKeyword && text == word; }
};

class Parser {
  public:
    // Parses from position on, consuming at most budget bytes; values are made in arena.
    Parser(const ByteSource& source, uint64_t position, uint64_t budget, Arena& arena);

    uint64_t Position() const { return cursor_.Position(); }
    void Seek(uint64_t position) { cursor_.Seek(position); }
    Cursor& Bytes() { return cursor_; }

    // Skips white space and comments; the bytes held from the next token on (none at the end).
    std::span<const char> SkipWhitespace();
    Token Next();
    // The next token must be an integer (in [0, limit]) or the keyword word.
    int64_t ExpectInteger(int64_t limit);
    void ExpectKeyword(std::string_view word);
    // The number of the object whose "number generation obj" comes next, when it is plainly
    // spelt (as ExpectInteger(limit), ExpectInteger(65535) and ExpectKeyword("obj") would take
    // it) and held at once, moving past it; none, without moving, for any other start.
    std::optional<int64_t> PlainObjectHeader(int64_t limit);

    // A whole value; "n g R" becomes a reference.
    Object ParseValue();

    static constexpr size_t kMaxWord = 64;  // characters of a number or keyword

  private:
    Object ParseFrom(const Token& token, int depth);
    Object PlainValue(const char*& at, const char* end, int depth);
    Object PlainArray(const char*& at, const char* end, int depth);
    Object PlainDict(const char*& at, const char* end, int depth);
    Object PlainNumberOrReference(const char*& at, const char* end);
    template <class T>
    std::span<const T> Collect(std::vector<T>& stack, size_t start);
    void CheckBudget() const;
    // The word of the next token when it is plainly spelt, as Word would take it: a number or
    // keyword after white space without comments, inside the budget and ended by a byte the
    // cursor holds. Moves past it; empty, without moving, for any other token.
    std::string_view PlainWord();
    // Each returns its text, held in text_ when it needed gathering; bytes are what the cursor
    // holds from the position on.
    std::string_view LiteralString();
    std::string_view HexString();
    std::string_view NameText(std::span<const char> bytes);
    Token Word(std::span<const char> bytes);

    Cursor cursor_;
    uint64_t end_;
    Arena& arena_;
    std::string text_;     // of the last string or name token
    char word_[kMaxWord];  // of the last number or keyword token
};

}  // namespace pdfraster
