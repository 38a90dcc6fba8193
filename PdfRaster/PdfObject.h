// PDF objects as the reader parses them: null, booleans, numbers, strings, names, arrays,
// dictionaries and indirect references. An object is plain data: its strings, names, arrays and
// dictionaries lie in the arena it was parsed into and last as long as the arena's contents, so
// that parsing an object allocates nothing of its own and copying one copies no more than it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pdfraster {

class Object;
struct DictEntry;
using Array = std::span<const Object>;
using Dict = std::span<const DictEntry>;

struct Ref {
    uint32_t number;
    uint32_t generation;
};

class Object {
  public:
    Object() : integer_(0) {}
    static Object Boolean(bool value) { return Of(kBoolean, 0, &Object::boolean_, value); }
    static Object Integer(int64_t value) { return Of(kInteger, 0, &Object::integer_, value); }
    static Object Real(double value) { return Of(kReal, 0, &Object::real_, value); }
    static Object Reference(Ref value) { return Of(kRef, 0, &Object::ref_, value); }
    static Object String(std::string_view text) { return Text(kString, text); }
    static Object NameOf(std::string_view text) { return Text(kName, text); }
    static Object ArrayOf(Array items) { return Of(kArray, Size(items), &Object::items_, items.data()); }
    static Object DictOf(Dict entries);

    bool IsNull() const { return kind_ == kNull; }
    const int64_t* Integer() const { return kind_ == kInteger ? &integer_ : nullptr; }
    const Ref* AsRef() const { return kind_ == kRef ? &ref_ : nullptr; }
    std::optional<std::string_view> AsName() const {
        return kind_ == kName ? std::optional(std::string_view(text_, size_)) : std::nullopt;
    }
    std::optional<Array> AsArray() const {
        return kind_ == kArray ? std::optional(Array(items_, size_)) : std::nullopt;
    }
    std::optional<Dict> AsDict() const;
    // An integer or a real as a double.
    std::optional<double> Number() const {
        if (kind_ == kInteger)
            return static_cast<double>(integer_);
        if (kind_ == kReal)
            return real_;
        return std::nullopt;
    }
    bool IsName(std::string_view text) const { return AsName() == text; }

  private:
    enum Kind : uint8_t { kNull, kBoolean, kInteger, kReal, kString, kName, kRef, kArray, kDict };

    template <class Member, class Value>
    static Object Of(Kind kind, uint32_t size, Member member, Value value) {
        Object object;
        object.kind_ = kind;
        object.size_ = size;
        object.*member = value;
        return object;
    }
    static Object Text(Kind kind, std::string_view text) {
        return Of(kind, Size(text), &Object::text_, text.data());
    }
    // The parser bounds every string, array and dictionary far below this.
    template <class Range>
    static uint32_t Size(const Range& range) {
        return static_cast<uint32_t>(range.size());
    }

    Kind kind_ = kNull;
    uint32_t size_ = 0;  // of the text, array or dictionary
    union {
        bool boolean_;
        int64_t integer_;
        double real_;
        Ref ref_;
        const char* text_;
        const Object* items_;
        const DictEntry* entries_;
    };
};

struct DictEntry {
    DictEntry() = default;
    // For emplace_back, which clang cannot give a parenthesised aggregate initialisation.
    DictEntry(std::string_view key, Object value) : key(key), value(value) {}

    std::string_view key;
    Object value;
};

inline Object Object::DictOf(Dict entries) {
    return Of(kDict, Size(entries), &Object::entries_, entries.data());
}

inline std::optional<Dict> Object::AsDict() const {
    return kind_ == kDict ? std::optional(Dict(entries_, size_)) : std::nullopt;
}

// The value of key in dict, or null when it has none.
inline const Object* Find(Dict dict, std::string_view key) {
    for (const DictEntry& entry : dict) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

}  // namespace pdfraster
