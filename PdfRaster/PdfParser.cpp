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

// The length of the integer the bytes begin with when it is plain digits, no more than an
// int64_t always holds, ended by a byte that ends the word; and its value. 0 for any other.
size_t PlainIntegerLength(std::span<const char> bytes, uint64_t& value) {
    size_t digits = 0;
    for (value = 0; digits < bytes.size() && kClasses[static_cast<unsigned char>(bytes[digits])] == kDigit;
         ++digits)
        value = value * 10 + static_cast<uint64_t>(bytes[digits] - '0');
    bool ended = digits < bytes.size() && !kRegulars[static_cast<unsigned char>(bytes[digits])];
    return digits <= kSafeDigits && ended ? digits : 0;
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
// most, the keywords true, false, null and R, arrays and dictionaries. Each helper works on held
// bytes [at, end) whose end is a delimiter, at which every scan for white space, digits or a
// word stops by itself, and tells "not plain" by a null answer. Those that read one value are
// built into the loops of the arrays and dictionaries that hold it (always_inline): a call for
// each name or number, with its answer passed through memory, costs more than reading it.

bool IsPlainWhite(char c) {
    return kClasses[static_cast<unsigned char>(c)] == kWhite;
}
bool IsPlainDigit(char c) {
    return kClasses[static_cast<unsigned char>(c)] == kDigit;
}
bool IsPlainRegular(char c) {
    return kRegulars[static_cast<unsigned char>(c)];
}

// The end for the plain way through bytes: their last delimiter after the first byte, looked
// for among their last few bytes only, so that a value followed by a long word is not worth a
// long search; null when there is none.
const char* PlainEnd(std::span<const char> bytes) {
    constexpr size_t kLookBack = 256;
    for (size_t k = bytes.size(), first = k > kLookBack ? k - kLookBack : 1; k > first;) {
        if (kClasses[static_cast<unsigned char>(bytes[--k])] == kDelimiter)
            return bytes.data() + k;
    }
    return nullptr;
}

// Past white space: null at the end or at a comment.
const char* SkipPlainWhite(const char* at, const char* end) {
    while (IsPlainWhite(*at))
        ++at;
    return at != end && *at != '%' ? at : nullptr;
}

// The end of a word from at: the first byte that is not regular, or null at the end.
const char* WordEnd(const char* at, const char* end) {
    while (IsPlainRegular(*at))
        ++at;
    return at != end ? at : nullptr;
}

// The end of a name's text from at (past its slash), or null for one with an escape, a long one
// or one that runs to the end.
const char* PlainNameEnd(const char* at, const char* end) {
    const char* stop = at;
    while (kNameBytes[static_cast<unsigned char>(*stop)])
        ++stop;
    if (stop == end || *stop == '#' || static_cast<size_t>(stop - at) > kMaxName)
        return nullptr;
    return stop;
}

// The end of the digits from at, with their value, which only up to kSafeDigits of them are
// sure to fit.
const char* PlainDigits(const char* at, uint64_t& value) {
    for (value = 0; IsPlainDigit(*at); ++at)
        value = value * 10 + static_cast<uint64_t>(*at - '0');
    return at;
}

// The powers of ten a double holds exactly.
constexpr auto kExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();
constexpr size_t kExactDigits = 15;  // a double holds any integer of as many digits exactly

// The end of a real spelt -?D+.D+ from at, whose point is at point, and its value, as the
// tokens read it; null for any other spelling.
const char* PlainReal(const char* at, const char* point, const char* end, double& value) {
    const char* stop = point + 1;
    while (IsPlainDigit(*stop))
        ++stop;
    if (stop == point + 1 || stop == end || IsPlainRegular(*stop) ||
        static_cast<size_t>(stop - at) > Parser::kMaxWord)
        return nullptr;
    // Most reals have few digits: their digits and the power of ten below them are then exact,
    // and dividing one by the other rounds once, to the double from_chars would give.
    const char* digits = at + (*at == '-');
    auto decimals = static_cast<size_t>(stop - point - 1);
    if (static_cast<size_t>(stop - digits - 1) <= kExactDigits && decimals < kExactPowersOfTen.size()) {
        uint64_t mantissa = 0;
        for (const char* c = digits; c < stop; ++c) {
            if (c != point)
                mantissa = mantissa * 10 + static_cast<uint64_t>(*c - '0');
        }
        double quotient = static_cast<double>(mantissa) / kExactPowersOfTen[decimals];
        value = *at == '-' ? -quotient : quotient;
        return stop;
    }
    auto [parsed, error] = std::from_chars(at, stop, value);
    return error == std::errc() && parsed == stop ? stop : nullptr;
}

// The end of a number from at, which begins with a digit or a minus sign, and the number: an
// integer spelt -?D+ (up to kSafeDigits digits) or a real; null for any other spelling.
[[gnu::always_inline]] inline const char* PlainNumber(const char* at, const char* end, Object& number) {
    const char* digits = at + (*at == '-');
    uint64_t value;
    const char* stop = PlainDigits(digits, value);
    if (stop == digits || stop == end)
        return nullptr;
    if (*stop == '.') {
        double real = 0;
        stop = PlainReal(at, stop, end, real);
        number = Object::Real(real);
        return stop;
    }
    if (IsPlainRegular(*stop) || static_cast<size_t>(stop - digits) > kSafeDigits)
        return nullptr;
    number = Object::Integer(*at == '-' ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    return stop;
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
        default: {
            Object number;
            return IsPlainDigit(*at) && PlainNumber(at, end, number);
        }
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
    // Most tokens the parser reads one by one are the words around values, taken at once.
    if (std::string_view word = PlainWord(); !word.empty())
        return Classify(word);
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
    uint64_t value;
    if (size_t digits = PlainIntegerLength(bytes, value)) {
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

std::string_view Parser::PlainWord() {
    std::span<const char> bytes = cursor_.Available();
    const char* end = bytes.data() + bytes.size();
    const char* at = bytes.data();
    while (at < end && IsPlainWhite(*at))
        ++at;
    const char* stop = at;
    while (stop < end && IsPlainRegular(*stop))
        ++stop;
    auto white = static_cast<uint64_t>(at - bytes.data());
    uint64_t position = Position();
    if (stop == at || stop == end || static_cast<size_t>(stop - at) > kMaxWord || position > end_ ||
        white > end_ - position)
        return {};
    cursor_.Skip(static_cast<size_t>(stop - bytes.data()));
    return {at, stop};
}

int64_t Parser::ExpectInteger(int64_t limit) {
    Token token = Next();
    if (token.kind != Token::kInteger || token.integer < 0 || token.integer > limit)
        ThrowRead(PDFRAS_ERR_SYNTAX, "expected a number up to %lld at offset %llu",
                  static_cast<long long>(limit), static_cast<unsigned long long>(Position()));
    return token.integer;
}

std::optional<int64_t> Parser::PlainObjectHeader(int64_t limit) {
    std::span<const char> bytes = cursor_.Available();
    size_t at = 0;
    auto skipWhite = [&] {
        while (at < bytes.size() && IsPlainWhite(bytes[at]))
            ++at;
    };
    uint64_t number, generation;
    skipWhite();
    size_t digits = PlainIntegerLength(bytes.subspan(at), number);
    if (digits == 0 || number > static_cast<uint64_t>(limit))
        return std::nullopt;
    at += digits;
    skipWhite();
    digits = PlainIntegerLength(bytes.subspan(at), generation);
    if (digits == 0 || generation > 65535)
        return std::nullopt;
    at += digits;
    skipWhite();
    constexpr std::string_view kObj = "obj";
    uint64_t position = Position();
    if (bytes.size() - at <= kObj.size() || std::string_view(bytes.data() + at, kObj.size()) != kObj ||
        IsPlainRegular(bytes[at + kObj.size()]) || position > end_ || at > end_ - position)
        return std::nullopt;
    cursor_.Skip(at + kObj.size());
    return static_cast<int64_t>(number);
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
    if (const char* end = PlainEnd(bytes.first(std::min<uint64_t>(bytes.size(), room)))) {
        Arena::Mark mark = arena_.Here();
        const char* at = bytes.data();
        Object value = PlainValue(at, end, 0);
        if (at) {
            cursor_.Skip(static_cast<size_t>(at - bytes.data()));
            return value;
        }
        arena_.Rewind(mark);
        arena_.items.clear();
        arena_.entries.clear();
    }
    return ParseFrom(Next(), 0);
}

// The value at at (no white space) when it is plainly spelt up to end, moving at past it; at
// becomes null otherwise. Each answer is the one ParseFrom would give: where it could differ,
// or ParseFrom would fail, the value is not plain. Only arrays and dictionaries take a call of
// their own. The value comes back in registers: passed through memory, it is written in parts
// and read whole, which the processor cannot forward and has to wait for.
[[gnu::always_inline]] inline Object Parser::PlainValue(const char*& at, const char* end, int depth) {
    if (depth > kMaxDepth) {
        at = nullptr;
        return {};
    }
    switch (*at) {
        case '/': {
            const char* stop = PlainNameEnd(at + 1, end);
            Object name = stop ? Object::NameOf(arena_.Copy(std::string_view(at + 1, stop))) : Object();
            at = stop;
            return name;
        }
        case '[':
            return PlainArray(at, end, depth);
        case '<':
            return PlainDict(at, end, depth);
        case 't':
        case 'f':
        case 'n': {
            const char* stop = WordEnd(at, end);
            std::string_view word = stop ? std::string_view(at, stop) : std::string_view();
            at = word == "true" || word == "false" || word == "null" ? stop : nullptr;
            return word == "null" ? Object() : Object::Boolean(word == "true");
        }
        default:
            return PlainNumberOrReference(at, end);
    }
}

Object Parser::PlainArray(const char*& at, const char* end, int depth) {
    size_t start = arena_.items.size();
    const char* next = at + 1;
    for (;;) {
        if (!(next = SkipPlainWhite(next, end)) || *next == ']')
            break;
        Object item = PlainValue(next, end, depth + 1);
        if (!next)
            break;
        arena_.items.push_back(item);
    }
    if (!next || arena_.items.size() - start > kMaxItems) {
        at = nullptr;
        return {};
    }
    at = next + 1;
    return Object::ArrayOf(Collect(arena_.items, start));
}

Object Parser::PlainDict(const char*& at, const char* end, int depth) {
    const char* next = at + 1 == end || at[1] != '<' ? nullptr : at + 2;
    size_t start = arena_.entries.size();
    while (next) {
        if (!(next = SkipPlainWhite(next, end)) || *next == '>')
            break;
        const char* stop = *next == '/' ? PlainNameEnd(next + 1, end) : nullptr;
        if (!stop) {
            next = nullptr;
            break;
        }
        std::string_view key = arena_.Copy(std::string_view(next + 1, stop));
        if (!(next = SkipPlainWhite(stop, end)))
            break;
        Object value = PlainValue(next, end, depth + 1);
        if (next)
            arena_.entries.emplace_back(key, value);
    }
    if (!next || next + 1 == end || next[1] != '>' || arena_.entries.size() - start > kMaxItems) {
        at = nullptr;
        return {};
    }
    at = next + 2;
    return Object::DictOf(Collect(arena_.entries, start));
}

// A number, or the reference "number generation R" it begins, as ParseFrom reads them: the two
// tokens after an integer are looked at, and only R after a generation makes a reference.
[[gnu::always_inline]] inline Object Parser::PlainNumberOrReference(const char*& at, const char* end) {
    Object value;
    const char* stop = IsPlainDigit(*at) || *at == '-' ? PlainNumber(at, end, value) : nullptr;
    const int64_t* number = stop ? value.Integer() : nullptr;
    at = stop;
    if (!number)
        return value;  // a real, or no plain number
    const char* next = SkipPlainWhite(stop, end);
    if (!next || !IsPlainDigit(*next)) {
        at = next ? stop : nullptr;
        return value;
    }
    Object generation;
    const char* keyword = PlainNumber(next, end, generation);
    const int64_t* g = keyword ? generation.Integer() : nullptr;
    if (keyword && (!g || *number < 0 || *number > kMaxObjectNumber || *g > 65535))
        return value;
    if (!keyword || !(keyword = SkipPlainWhite(keyword, end))) {
        at = nullptr;
        return value;
    }
    if (*keyword == 'R') {
        at = keyword + 1 == end || IsPlainRegular(keyword[1]) ? nullptr : keyword + 1;
        return Object::Reference({static_cast<uint32_t>(*number), static_cast<uint32_t>(*g)});
    }
    if (!IsPlainToken(keyword, end))
        at = nullptr;
    return value;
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
