// The structure of an open PDF/raster file: its cross-reference table, trailer and page tree,
// and for each page, once asked, its strips, checked against what PDF/raster allows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "PdfRaster/Arena.h"
#include "PdfRaster/ByteSource.h"
#include "PdfRaster/PdfObject.h"
#include "PdfRaster/Reader.h"

namespace pdfraster {

// True when the source has a PDF header, the PDF/raster comment before its startxref and an
// end-of-file marker.
bool LooksLikeRaster(const ByteSource& source);

struct StripInfo {
    uint64_t offset;  // of the stream data
    uint64_t length;
    int height;
    pdfras_read_compression compression;
};

struct PageInfo {
    pdfras_read_pixelformat format{};
    int bits = 0;
    int width = 0;
    int height = 0;
    int rotation = 0;
    double xdpi = 0, ydpi = 0;
    uint64_t maxStripSize = 0;
    std::vector<StripInfo> strips;
};

class Document {
  public:
    // Reads the cross-reference table, the trailer and the page tree; throws ReadFailure.
    explicit Document(const ByteSource& source);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The page's properties, its strips checked on first use; throws ReadFailure.
    const PageInfo& Page(int index);

  private:
    // An object as it stands in the file, with where its stream data lies.
    struct Loaded {
        Object value;
        bool isStream = false;
        uint64_t dataOffset = 0;
        uint64_t length = 0;
    };
    // What a page takes from its ancestors in the page tree.
    struct Inherited {
        Object mediaBox, rotate, resources;
    };
    struct PageNode {
        Inherited attributes;
        std::optional<PageInfo> info;
    };

    uint64_t StartXref() const;
    void ReadXref(uint64_t offset);
    void IndexOffsets();
    const uint64_t* OffsetOf(uint32_t number) const;
    Loaded Load(uint32_t number, int depth) const;
    // The object itself, or the one its reference (and any it leads to in turn) gives.
    Loaded Resolve(const Object& object, int depth = 0) const {
        const Ref* ref = object.AsRef();
        return ref ? ResolveReference(ref, depth) : Loaded{object};
    }
    Loaded ResolveReference(const Ref* ref, int depth) const;
    Dict ResolveDict(const Object* object, const char* what) const;
    int64_t Integer(Dict dict, std::string_view key, int64_t low, int64_t high) const;
    void CollectPages(const Object& node, Inherited inherited, int depth);
    PageInfo CheckPage(const PageNode& node) const;
    void CheckStrip(const Object& object, PageInfo& info) const;
    void PrefetchStrips(const std::vector<const Object*>& strips) const;
    int ColorComponents(const Object* colorSpace) const;
    pdfras_read_compression Compression(Dict dict) const;

    const ByteSource& source_;
    // The objects of the trailer and the page tree live as long as the document; those read to
    // check a page, until the next page is checked.
    Arena documentObjects_;
    mutable Arena pageObjects_;
    Arena* objects_ = &documentObjects_;
    // Where each object begins: by object number, one entry for each, and in file order.
    std::vector<std::pair<uint32_t, uint64_t>> offsets_;
    std::vector<uint64_t> sortedOffsets_;
    bool dense_ = false;                    // offsets_ holds every number from its first to its last
    std::unordered_set<uint32_t> visited_;  // page tree nodes seen
    Dict trailer_;
    std::vector<PageNode> pages_;
};

}  // namespace pdfraster
