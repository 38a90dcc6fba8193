// Memory for the objects the reader parses, handed out from large blocks and taken back all at
// once: parsing an object costs no allocation of its own, and forgetting a page's objects costs
// one reset. The arena also lends the parser the stacks it gathers arrays and dictionaries on,
// so that they keep their room from one parse to the next.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "PdfRaster/PdfObject.h"

namespace pdfraster {

class Arena {
  public:
    // A copy of items that lasts until the next Reset.
    template <class T>
    std::span<const T> Copy(std::span<const T> items) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (items.empty())
            return {};
        void* copy = Allocate(items.size_bytes(), alignof(T));
        std::memcpy(copy, items.data(), items.size_bytes());
        return {static_cast<const T*>(copy), items.size()};
    }
    std::string_view Copy(std::string_view text) {
        std::span<const char> copy = Copy(std::span<const char>(text));
        return {copy.data(), copy.size()};
    }
    // Where the arena stands: Rewind forgets what was handed out after it. It keeps the first
    // block for what comes next, even back to a mark from before there was one, so that parsing
    // one object after another into an arena rewound each time allocates nothing.
    struct Mark {
        size_t blocks, used;
    };
    Mark Here() const { return {blocks_.size(), used_}; }
    void Rewind(Mark mark);
    // Forgets everything handed out.
    void Reset() { Rewind({0, 0}); }

    // The values of the arrays and the entries of the dictionaries being parsed, innermost last.
    std::vector<Object> items;
    std::vector<DictEntry> entries;

  private:
    void* Allocate(size_t bytes, size_t alignment) {
        size_t at = (used_ + alignment - 1) / alignment * alignment;
        if (at > size_ || bytes > size_ - at)
            return AllocateBlock(bytes);
        used_ = at + bytes;
        return blocks_.back().bytes.get() + at;
    }
    void* AllocateBlock(size_t bytes);  // from a new block

    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        size_t size;
    };
    static constexpr size_t kBlock = 64 << 10;
    std::vector<Block> blocks_;
    size_t used_ = 0;  // of the last block
    size_t size_ = 0;  // of the last block
};

}  // namespace pdfraster
