#include "PdfRaster/PdfParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "PdfRaster/ReadFailure.h"

namespace pdfraster {

namespace {

constexpr int kMaxDepth = 32;           // nested arrays and dictionaries
constexpr size_t kMaxString = 1 << 20;  // bytes of one string
constexpr size_t kMaxName = 256;        // bytes of one name
constexpr int64_t kMaxObjectNumber = (int64_t{1} << 31) - 1;
constexpr size_t kMaxItems = 1 << 24;  // values of one array, entries of one dictionary
constexpr size_t kSafeDigits = 18;     // digits an int64_t holds without overflow

// The classes of PDF characters, by byte.
enum CharClass : unsigned char { kRegular, kWhite, kDelimiter, kDigit };
constexpr auto kClasses = [] {
    std::array<CharClass, 256> classes{};
    for (unsigned char c : {0, 9, 10, 12, 13, 32})
        classes[c] = kWhite;
    for (unsigned char c : {'(', ')', '<', '>', '[', ']', '{', '}', '/', '%'})
        classes[c] = kDelimiter;
    for (unsigned char c = '0'; c <= '9'; ++c)
        classes[c] = kDigit;
    return classes;
}();

bool IsWhite(int c) {
    return c >= 0 && kClasses[static_cast<unsigned char>(c)] == kWhite;
}
constexpr auto kRegulars = [] {
    std::array<bool, 256> regular{};
    for (size_t c = 0; c < regular.size(); ++c)
        regular[c] = kClasses[c] == kRegular || kClasses[c] == kDigit;
    return regular;
}();
// The regular characters a name holds as they are: all but the '#' of an escape.
constexpr auto kNameBytes = [] {
    std::array<bool, 256> name = kRegulars;
    name['#'] = false;
    return name;
}();
// Digits are regular characters too; -1 (the end of the source) is none.
bool IsRegular(int c) {
    return c >= 0 && kRegulars[static_cast<unsigned char>(c)];
}

int HexValue(int c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A number when the word (never empty) holds only sign, point and digit characters and a digit;
// else a keyword.
Token Classify(std::string_view word) {
    Token token;
    if (char first = word[0]; kClasses[static_cast<unsigned char>(first)] != kDigit && first != '+' &&
                              first != '-' && first != '.') {
        token.kind = Token::kKeyword;  // as most words that are not plain digits are
        token.text = word;
        return token;
    }
    if (word.size() <= kSafeDigits) {  // most numbers are plain digits
        int64_t value = 0;
        size_t k = 0;
        for (; k < word.size() && word[k] >= '0' && word[k] <= '9'; ++k)
            value = value * 10 + (word[k] - '0');
        if (k == word.size() && k > 0) {
            token.kind = Token::kInteger;
            token.integer = value;
            return token;
        }
    }
    bool signsAndPoints = true, digit = false, point = false;
    for (char c : word) {
        bool isDigit = kClasses[static_cast<unsigned char>(c)] == kDigit;
        digit = digit || isDigit;
        point = point || c == '.';
        signsAndPoints = signsAndPoints && (isDigit || c == '+' || c == '-' || c == '.');
    }
    if (!signsAndPoints || !digit) {
        token.kind = Token::kKeyword;
        token.text = word;
        return token;
    }
    std::string_view digits = word.size() > 1 && word[0] == '+' ? word.substr(1) : word;
    const char* end = digits.data() + digits.size();
    if (!point) {
        auto [stop, error] = std::from_chars(digits.data(), end, token.integer);
        if (error == std::errc() && stop == end) {
            token.kind = Token::kInteger;
            return token;
        }
    } else {
        auto [stop, error] = std::from_chars(digits.data(), end, token.real);
        if (error == std::errc() && stop == end) {
            token.kind = Token::kReal;
            return token;
        }
    }
    ThrowRead(PDFRAS_ERR_SYNTAX, "bad number '%.*s'", static_cast<int>(word.size()), word.data());
}

// How many of the bytes from the start are regular characters (and, for names, not the '#'
// of an escape).
size_t RegularRun(std::span<const char> bytes, bool stopAtHash) {
    size_t k = 0;
    while (k < bytes.size() && kRegulars[static_cast<unsigned char>(bytes[k])] &&
           !(stopAtHash && bytes[k] == '#'))
        ++k;
    return k;
}

// The plain spelling the fast way through a value takes (Parser::PlainValue): white space
// without comments, names without escapes, numbers of digits with a minus sign and a point at
// most, the keywords true, false, null and R, arrays and dictionaries. Each helper works on the
// held bytes [at, end) and tells "not plain" by its answer.

bool IsPlainWhite(char c) {
    return kClasses[static_cast<unsigned char>(c)] == kWhite;
}
bool IsPlainDigit(char c) {
    return kClasses[static_cast<unsigned char>(c)] == kDigit;
}
bool IsPlainRegular(char c) {
    return kRegulars[static_cast<unsigned char>(c)];
}

// Moves past white space; false at the end of the bytes or at a comment.
bool SkipPlainWhite(const char*& at, const char* end) {
    while (at < end && IsPlainWhite(*at))
        ++at;
    return at < end && *at != '%';
}

// The end of a word from at: the first byte that is not regular, or null at the end of the bytes.
const char* WordEnd(const char* at, const char* end) {
    while (at < end && IsPlainRegular(*at))
        ++at;
    return at < end ? at : nullptr;
}

// The end of a name's text from at (past its slash), or null for one with an escape, a long one
// or one that runs to the end of the bytes.
const char* PlainNameEnd(const char* at, const char* end) {
    const char* stop = at;
    while (stop < end && kNameBytes[static_cast<unsigned char>(*stop)])
        ++stop;
    if (stop == end || *stop == '#' || static_cast<size_t>(stop - at) > kMaxName)
        return nullptr;
    return stop;
}

// A number spelt -?D+ (up to kSafeDigits digits) or -?D+.D+, as the tokens read it.
struct PlainNumber {
    const char* stop = nullptr;  // null when the word is no plain number
    bool real = false;
    int64_t integer = 0;
    double value = 0;
};

// The caller has seen a digit or a minus sign at at.
PlainNumber ReadPlainNumber(const char* at, const char* end) {
    PlainNumber number;
    const char* digits = at + (*at == '-');
    const char* stop = digits;
    uint64_t value = 0;
    for (; stop < end && IsPlainDigit(*stop); ++stop)
        value = value * 10 + static_cast<uint64_t>(*stop - '0');
    auto whole = static_cast<size_t>(stop - digits);
    if (whole == 0 || stop == end)
        return number;
    if (*stop == '.') {
        const char* fraction = ++stop;
        while (stop < end && IsPlainDigit(*stop))
            ++stop;
        if (stop == fraction || stop == end || IsPlainRegular(*stop) ||
            static_cast<size_t>(stop - at) > Parser::kMaxWord)
            return number;
        auto [parsed, error] = std::from_chars(at, stop, number.value);
        if (error != std::errc() || parsed != stop)
            return number;
        number.real = true;
    } else {
        if (IsPlainRegular(*stop) || whole > kSafeDigits)
            return number;
        number.integer = *at == '-' ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
    }
    number.stop = stop;
    return number;
}

// True when the token at at is one the token reading takes without an error: a plain number,
// a plain name, or the bracket or angle brackets that open or close an array or dictionary.
bool IsPlainToken(const char* at, const char* end) {
    switch (*at) {
        case '/':
            return PlainNameEnd(at + 1, end) != nullptr;
        case '[':
        case ']':
            return true;
        case '<':
        case '>':
            return at + 1 < end && at[1] == *at;
        default:
            return IsPlainDigit(*at) && ReadPlainNumber(at, end).stop;
    }
}
}  // namespace

Parser::Parser(const ByteSource& source, uint64_t position, uint64_t budget, Arena& arena)
    : cursor_(source, position), end_(position + budget), arena_(arena) {}

void Parser::CheckBudget() const {
    if (cursor_.Position() > end_)
        ThrowRead(PDFRAS_ERR_LIMIT, "an object runs past %llu bytes", static_cast<unsigned long long>(end_));
}

std::span<const char> Parser::SkipWhitespace() {
    for (;;) {
        std::span<const char> bytes = cursor_.Available();
        size_t k = 0;
        while (k < bytes.size() && IsWhite(static_cast<unsigned char>(bytes[k])))
            ++k;
        cursor_.Skip(k);
        CheckBudget();
        if (k < bytes.size() && bytes[k] == '%') {
            for (int c = cursor_.Peek(); c >= 0 && c != '\n' && c != '\r'; c = cursor_.Peek()) {
                cursor_.Get();
                CheckBudget();
            }
        } else if (k < bytes.size() || bytes.empty()) {
            return bytes.subspan(k);
        }  // else the block ended in white space
    }
}

Token Parser::Next() {
    std::span<const char> bytes = SkipWhitespace();
    Token token;
    if (bytes.empty())
        return token;  // the end of the source
    auto c = static_cast<unsigned char>(bytes[0]);
    if (kRegulars[c])
        return Word(bytes);
    cursor_.Skip(1);
    switch (c) {
        case '[':
            token.kind = Token::kArrayOpen;
            return token;
        case ']':
            token.kind = Token::kArrayClose;
            return token;
        case '(':
            token.kind = Token::kString;
            token.text = LiteralString();
            return token;
        case '/':
            token.kind = Token::kName;
            token.text = NameText(bytes.subspan(1));
            return token;
        case '<':
            if (cursor_.Peek() == '<') {
                cursor_.Get();
                token.kind = Token::kDictOpen;
            } else {
                token.kind = Token::kString;
                token.text = HexString();
            }
            return token;
        case '>':
            if (cursor_.Get() != '>')
                ThrowRead(PDFRAS_ERR_SYNTAX, "a stray '>'");
            token.kind = Token::kDictClose;
            return token;
        default:
            ThrowRead(PDFRAS_ERR_SYNTAX, "unexpected character '%c'", c);
    }
}

// A number or keyword: where it lies when it ends inside the block, as most do, else gathered
// into word_.
Token Parser::Word(std::span<const char> bytes) {
    // Most words are plain digits: their value is taken as they are scanned.
    uint64_t value = 0;
    size_t digits = 0;
    for (; digits < bytes.size() && kClasses[static_cast<unsigned char>(bytes[digits])] == kDigit; ++digits)
        value = value * 10 + static_cast<uint64_t>(bytes[digits] - '0');
    if (digits > 0 && digits <= kSafeDigits && digits < bytes.size() &&
        !kRegulars[static_cast<unsigned char>(bytes[digits])]) {
        cursor_.Skip(digits);
        Token token;
        token.kind = Token::kInteger;
        token.integer = static_cast<int64_t>(value);
        return token;
    }
    if (size_t k = RegularRun(bytes, false); k < bytes.size() && k <= kMaxWord) {
        cursor_.Skip(k);
        return Classify({bytes.data(), k});
    }
    size_t length = 0;
    for (; !bytes.empty(); bytes = cursor_.Available()) {
        size_t k = RegularRun(bytes, false);
        if (k > kMaxWord - length)
            ThrowRead(PDFRAS_ERR_SYNTAX, "a word of more than %zu characters", kMaxWord);
        std::memcpy(word_ + length, bytes.data(), k);
        length += k;
        cursor_.Skip(k);
        if (k < bytes.size())
            break;
    }
    return Classify({word_, length});
}

std::string_view Parser::LiteralString() {
    std::string& text = text_;
    text.clear();
    int depth = 1;
    for (;;) {
        // A run of bytes that stand for themselves, taken at once.
        std::span<const char> bytes = cursor_.Available();
        size_t k = 0;
        while (k < bytes.size() && bytes[k] != '(' && bytes[k] != ')' && bytes[k] != '\\')
            ++k;
        k = std::min(k, kMaxString - std::min(text.size(), kMaxString));
        text.append(bytes.data(), k);
        cursor_.Skip(k);
        if (text.size() >= kMaxString)
            ThrowRead(PDFRAS_ERR_LIMIT, "a string of more than %zu bytes", kMaxString);
        int c = cursor_.Get();
        if (c < 0)
            ThrowRead(PDFRAS_ERR_SYNTAX, "a string runs to the end of the file");
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0)
                return text;
        } else if (c == '\\') {
            c = cursor_.Get();
            static const char kFrom[] = "nrtbf", kTo[] = "\n\r\t\b\f";
            if (c < 0)
                continue;
            if (const char* p = std::strchr(kFrom, c); p && c) {
                c = kTo[p - kFrom];
            } else if (c >= '0' && c <= '7') {
                int value = c - '0';
                for (int k = 0; k < 2 && cursor_.Peek() >= '0' && cursor_.Peek() <= '7'; ++k)
                    value = value * 8 + (cursor_.Get() - '0');
                c = value & 0xFF;
            } else if (c == '\r' || c == '\n') {  // a line continuation
                if (c == '\r' && cursor_.Peek() == '\n')
                    cursor_.Get();
                continue;
            }
        }
        text.push_back(static_cast<char>(c));
    }
}

std::string_view Parser::HexString() {
    std::string& text = text_;
    text.clear();
    int high = -1;
    for (;;) {
        if (text.size() >= kMaxString)
            ThrowRead(PDFRAS_ERR_LIMIT, "a string of more than %zu bytes", kMaxString);
        int c = cursor_.Get();
        if (c == '>')
            break;
        if (IsWhite(c))
            continue;
        int value = HexValue(c);
        if (value < 0)
            ThrowRead(PDFRAS_ERR_SYNTAX, "a bad hex string");
        if (high < 0) {
            high = value;
        } else {
            text.push_back(static_cast<char>(high * 16 + value));
            high = -1;
        }
    }
    if (high >= 0)
        text.push_back(static_cast<char>(high * 16));
    return text;
}

std::string_view Parser::NameText(std::span<const char> bytes) {
    if (size_t k = RegularRun(bytes, true); k < bytes.size() && bytes[k] != '#' && k <= kMaxName) {
        cursor_.Skip(k);  // a name without escapes that ends inside the block, as most do
        return {bytes.data(), k};
    }
    std::string& text = text_;
    text.clear();
    while (IsRegular(cursor_.Peek())) {
        std::span<const char> bytes = cursor_.Available();
        size_t k = RegularRun(bytes, true);
        if (k > kMaxName - text.size())
            ThrowRead(PDFRAS_ERR_SYNTAX, "a name of more than %zu bytes", kMaxName);
        text.append(bytes.data(), k);
        cursor_.Skip(k);
        if (cursor_.Peek() != '#')
            continue;
        if (text.size() == kMaxName)
            ThrowRead(PDFRAS_ERR_SYNTAX, "a name of more than %zu bytes", kMaxName);
        cursor_.Get();
        int high = HexValue(cursor_.Get()), low = HexValue(cursor_.Get());
        if (high < 0 || low < 0)
            ThrowRead(PDFRAS_ERR_SYNTAX, "a bad escape in a name");
        text.push_back(static_cast<char>(high * 16 + low));
    }
    return text;
}

int64_t Parser::ExpectInteger(int64_t limit) {
    Token token = Next();
    if (token.kind != Token::kInteger || token.integer < 0 || token.integer > limit)
        ThrowRead(PDFRAS_ERR_SYNTAX, "expected a number up to %lld at offset %llu",
                  static_cast<long long>(limit), static_cast<unsigned long long>(Position()));
    return token.integer;
}

void Parser::ExpectKeyword(std::string_view word) {
    if (!Next().IsKeyword(word))
        ThrowRead(PDFRAS_ERR_SYNTAX, "expected '%.*s' before offset %llu", static_cast<int>(word.size()),
                  word.data(), static_cast<unsigned long long>(Position()));
}

Object Parser::ParseValue() {
    arena_.items.clear();  // of a parse that failed
    arena_.entries.clear();
    // A value spelt plainly inside the held bytes and the budget is read in one pass over them,
    // as nearly all are; any other is read again token by token, which tells what is wrong.
    std::span<const char> bytes = SkipWhitespace();
    uint64_t room = end_ - std::min(end_, Position());
    if (!bytes.empty() && room > 0) {
        Arena::Mark mark = arena_.Here();
        const char* at = bytes.data();
        Object value;
        if (PlainValue(at, at + std::min<uint64_t>(bytes.size(), room), 0, value)) {
            cursor_.Skip(static_cast<size_t>(at - bytes.data()));
            return value;
        }
        arena_.Rewind(mark);
        arena_.items.clear();
        arena_.entries.clear();
    }
    return ParseFrom(Next(), 0);
}

// The value at at (no white space) when it is plainly spelt up to end, moving at past it; false
// otherwise. Each answer is the one ParseFrom would give: where it could differ, or ParseFrom
// would fail, the value is not plain.
bool Parser::PlainValue(const char*& at, const char* end, int depth, Object& value) {
    if (depth > kMaxDepth)
        return false;
    switch (*at) {
        case '/': {
            const char* stop = PlainNameEnd(at + 1, end);
            if (!stop)
                return false;
            value = Object::NameOf(arena_.Copy(std::string_view(at + 1, stop)));
            at = stop;
            return true;
        }
        case '[': {
            size_t start = arena_.items.size();
            for (++at;;) {
                if (!SkipPlainWhite(at, end))
                    return false;
                if (*at == ']')
                    break;
                if (!PlainValue(at, end, depth + 1, value))
                    return false;
                arena_.items.push_back(value);
            }
            ++at;
            if (arena_.items.size() - start > kMaxItems)
                return false;
            value = Object::ArrayOf(Collect(arena_.items, start));
            return true;
        }
        case '<': {
            if (at + 1 == end || at[1] != '<')
                return false;
            size_t start = arena_.entries.size();
            for (at += 2;;) {
                if (!SkipPlainWhite(at, end))
                    return false;
                if (*at == '>')
                    break;
                const char* stop = *at == '/' ? PlainNameEnd(at + 1, end) : nullptr;
                if (!stop)
                    return false;
                std::string_view key = arena_.Copy(std::string_view(at + 1, stop));
                at = stop;
                if (!SkipPlainWhite(at, end) || !PlainValue(at, end, depth + 1, value))
                    return false;
                arena_.entries.push_back({key, value});
            }
            if (at + 1 == end || at[1] != '>' || arena_.entries.size() - start > kMaxItems)
                return false;
            at += 2;
            value = Object::DictOf(Collect(arena_.entries, start));
            return true;
        }
        case 't':
        case 'f':
        case 'n': {
            const char* stop = WordEnd(at, end);
            std::string_view word = stop ? std::string_view(at, stop) : std::string_view();
            if (word == "true" || word == "false")
                value = Object::Boolean(word == "true");
            else if (word == "null")
                value = Object();
            else
                return false;
            at = stop;
            return true;
        }
        default:
            return PlainNumberOrReference(at, end, value);
    }
}

// A number, or the reference "number generation R" it begins, as ParseFrom reads them: the two
// tokens after an integer are looked at, and only R after a generation makes a reference.
bool Parser::PlainNumberOrReference(const char*& at, const char* end, Object& value) {
    if (!IsPlainDigit(*at) && *at != '-')
        return false;
    PlainNumber number = ReadPlainNumber(at, end);
    if (!number.stop)
        return false;
    if (number.real) {
        value = Object::Real(number.value);
        at = number.stop;
        return true;
    }
    value = Object::Integer(number.integer);
    const char* next = number.stop;
    if (!SkipPlainWhite(next, end))
        return false;
    if (!IsPlainDigit(*next)) {
        at = number.stop;
        return true;
    }
    PlainNumber generation = ReadPlainNumber(next, end);
    if (!generation.stop)
        return false;
    if (generation.real || number.integer < 0 || number.integer > kMaxObjectNumber ||
        generation.integer > 65535) {
        at = number.stop;
        return true;
    }
    const char* keyword = generation.stop;
    if (!SkipPlainWhite(keyword, end))
        return false;
    if (*keyword == 'R') {
        if (keyword + 1 == end || IsPlainRegular(keyword[1]))
            return false;
        value = Object::Reference(
            {static_cast<uint32_t>(number.integer), static_cast<uint32_t>(generation.integer)});
        at = keyword + 1;
        return true;
    }
    if (!IsPlainToken(keyword, end))
        return false;
    at = number.stop;
    return true;
}

// Pops what the stack holds from start on into the arena.
template <class T>
std::span<const T> Parser::Collect(std::vector<T>& stack, size_t start) {
    if (stack.size() - start > kMaxItems)
        ThrowRead(PDFRAS_ERR_LIMIT, "an array or dictionary of more than %zu values", kMaxItems);
    std::span<const T> copy = arena_.Copy(std::span<const T>(stack).subspan(start));
    stack.resize(start);
    return copy;
}

Object Parser::ParseFrom(const Token& token, int depth) {
    if (depth > kMaxDepth)
        ThrowRead(PDFRAS_ERR_LIMIT, "objects nested more than %d deep", kMaxDepth);
    switch (token.kind) {
        case Token::kInteger: {
            // Two integers and R make a reference; anything else leaves the integer alone.
            std::span<const char> next = SkipWhitespace();
            uint64_t after = Position();
            if (next.empty() || next[0] < '0' || next[0] > '9')
                return Object::Integer(token.integer);
            int64_t number = token.integer;
            Token generation = Next();
            if (generation.kind == Token::kInteger && number >= 0 && number <= kMaxObjectNumber &&
                generation.integer >= 0 && generation.integer <= 65535 && Next().IsKeyword("R"))
                return Object::Reference(
                    {static_cast<uint32_t>(number), static_cast<uint32_t>(generation.integer)});
            Seek(after);
            return Object::Integer(number);
        }
        case Token::kReal:
            return Object::Real(token.real);
        case Token::kString:
            return Object::String(arena_.Copy(token.text));
        case Token::kName:
            return Object::NameOf(arena_.Copy(token.text));
        case Token::kArrayOpen: {
            size_t start = arena_.items.size();
            for (Token next = Next(); next.kind != Token::kArrayClose; next = Next()) {
                Object value = ParseFrom(next, depth + 1);
                arena_.items.push_back(value);
            }
            return Object::ArrayOf(Collect(arena_.items, start));
        }
        case Token::kDictOpen: {
            size_t start = arena_.entries.size();
            for (Token key = Next(); key.kind != Token::kDictClose; key = Next()) {
                if (key.kind != Token::kName)
                    ThrowRead(PDFRAS_ERR_SYNTAX, "a dictionary key that is not a name");
                std::string_view name = arena_.Copy(key.text);  // before the value's tokens move on
                Object value = ParseFrom(Next(), depth + 1);
                arena_.entries.push_back({name, value});
            }
            return Object::DictOf(Collect(arena_.entries, start));
        }
        case Token::kKeyword:
            if (token.text == "true" || token.text == "false")
                return Object::Boolean(token.text == "true");
            if (token.text == "null")
                return Object();
            ThrowRead(PDFRAS_ERR_SYNTAX, "unexpected '%.*s' at offset %llu",
                      static_cast<int>(token.text.size()), token.text.data(),
                      static_cast<unsigned long long>(Position()));
        case Token::kEnd:
            ThrowRead(PDFRAS_ERR_SYNTAX, "the file ends inside an object");
        default:
            ThrowRead(PDFRAS_ERR_SYNTAX, "unexpected delimiter at offset %llu",
                      static_cast<unsigned long long>(Position()));
    }
}

}  // namespace pdfraster
