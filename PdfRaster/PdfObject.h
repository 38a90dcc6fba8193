// PDF objects as the reader parses them: null, booleans, numbers, strings, names, arrays,
// dictionaries and indirect references.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pdfraster {

struct Object;
struct DictEntry;
using Array = std::vector<Object>;
using Dict = std::vector<DictEntry>;

struct Ref {
    uint32_t number;
    uint32_t generation;
};

struct Name {
    std::string text;
};

struct Object {
    std::variant<std::monostate, bool, int64_t, double, std::string, Name, Ref, Array, Dict> value;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    const int64_t* Integer() const { return std::get_if<int64_t>(&value); }
    const Name* AsName() const { return std::get_if<Name>(&value); }
    const Ref* AsRef() const { return std::get_if<Ref>(&value); }
    const Array* AsArray() const { return std::get_if<Array>(&value); }
    const Dict* AsDict() const { return std::get_if<Dict>(&value); }
    // An integer or a real as a double.
    std::optional<double> Number() const {
        if (auto i = std::get_if<int64_t>(&value))
            return static_cast<double>(*i);
        if (auto r = std::get_if<double>(&value))
            return *r;
        return std::nullopt;
    }
    bool IsName(std::string_view text) const { return AsName() && AsName()->text == text; }
};

struct DictEntry {
    std::string key;
    Object value;
};

// The value of key in dict, or null when it has none.
inline const Object* Find(const Dict& dict, std::string_view key) {
    for (const DictEntry& entry : dict) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

}  // namespace pdfraster
