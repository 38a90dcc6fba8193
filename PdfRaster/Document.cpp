/*
 * Finds the pages of a PDF/raster file and works out each one's size, resolution, pixel format and
 * strip positions. The constructor goes from startxref through the cross-reference table and
 * trailer to the page tree, and only collects the pages. Page checks a page when it is first asked
 * for and keeps the result. Objects are loaded by number through OffsetOf and Load into the arena
 * that objects_ points at; once the constructor is done that is pageObjects_, which is emptied for
 * each page check. Whatever breaks the format or is not supported ends in ThrowRead.
 */
#include "PdfRaster/Document.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "PdfRaster/PdfParser.h"
#include "PdfRaster/ReadFailure.h"

namespace pdfraster {

namespace {

constexpr uint64_t kTailBytes = 2048;          // where the trailer's end is looked for
constexpr uint64_t kObjectBudget = 4 << 20;    // bytes one object (without stream data) may take
constexpr int64_t kMaxObjectNumber = 8388607;  // the largest object number PDF allows
constexpr int64_t kMaxOffset = 9999999999;     // what ten digits hold
constexpr int kMaxReferenceChain = 16;         // references followed to reach one value
constexpr int kMaxTreeDepth = 64;              // levels of the page tree
constexpr int64_t kMaxDimension = 1 << 24;     // pixels, per strip side
constexpr size_t kXrefEntryBytes = 18;         // the least an entry takes: "0 0 n" padded
constexpr uint64_t kEndstreamBytes = 64;       // where "endstream" must be found after the data
constexpr uint64_t kAfterStream = 4096;        // read with it: the next object's start

// NUL counts as white space in PDF, so ReadTail also trims zero bytes that pad the end of a file.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// For a free entry the number in the offset's place is not a file position, so ReadXref looks at
// offset only when inUse is set.
struct XrefEntry {
    int64_t offset;
    bool inUse;
};

// An entry spelt as the table's format has it, ten digits of offset, five of generation and n
// or f with single spaces between, read from the held bytes in one go; none for any other
// spelling, which is read token by token.
std::optional<XrefEntry> PlainXrefEntry(Cursor& bytes) {
    constexpr size_t kLength = 18;  // "oooooooooo ggggg n"
    std::span<const char> held = bytes.Available();
    size_t k = 0;
    while (k < held.size() && IsSpace(held[k]))
        ++k;
    // The blanks stay skipped even when no entry is returned, so the token path goes on from
    // there.
    bytes.Skip(k);
    held = held.subspan(k);
    // More than 18 bytes must be held, as the byte after n or f has to be white space too. An
    // entry cut by the end of the held block fails here and is read by tokens, which can cross
    // blocks.
    if (held.size() <= kLength || held[10] != ' ' || held[16] != ' ' ||
        (held[17] != 'n' && held[17] != 'f') || !IsSpace(held[kLength]))
        return std::nullopt;
    int64_t offset = 0, generation = 0;
    // "0000000017 00000 n" gives offset 17 and generation 0; index 10 is the blank between them.
    // Ten digits cannot exceed kMaxOffset, so the offset needs no check of its own.
    for (size_t i = 0; i < 16; ++i) {
        if (i == 10)
            continue;
        if (held[i] < '0' || held[i] > '9')
            return std::nullopt;
        int64_t& value = i < 10 ? offset : generation;
        value = value * 10 + (held[i] - '0');
    }
    // Nothing of the entry has been skipped yet, so the token path meets the same generation and
    // applies its own limit of 65535.
    if (generation > 65535)
        return std::nullopt;
    bytes.Skip(kLength);
    return XrefEntry{offset, held[17] == 'n'};
}

XrefEntry ReadXrefEntry(Parser& parser) {
    if (std::optional<XrefEntry> entry = PlainXrefEntry(parser.Bytes()))
        return *entry;
    int64_t offset = parser.ExpectInteger(kMaxOffset);
    parser.ExpectInteger(65535);
    Token kind = parser.Next();
    if (!kind.IsKeyword("n") && !kind.IsKeyword("f"))
        ThrowRead(PDFRAS_ERR_SYNTAX, "a bad cross-reference entry");
    return {offset, kind.IsKeyword("n")};
}

// A file of 5000 bytes gives those from 2952 on, a file of 500 bytes all of them, both without the
// white space at the end.
std::string ReadTail(const ByteSource& source) {
    uint64_t count = source.Size() < kTailBytes ? source.Size() : kTailBytes;
    std::string tail(static_cast<size_t>(count), '\0');
    source.Read(source.Size() - count, tail.data(), tail.size());
    while (!tail.empty() && IsSpace(tail.back()))
        tail.pop_back();
    return tail;
}

// Evens out MediaBox edges that were written rounded: 1700 pixels over 611.999 points come to
// about 200.0003 and are reported as 200.
double RoundDpi(double dpi) {
    return std::round(dpi * 1000.0) / 1000.0;
}

bool Near(std::optional<double> value, double expected) {
    return value && std::fabs(*value - expected) < 1e-6;
}

// CheckStrip has let only 1, 8 and 16 bits through and ColorComponents only 1 or 3 components, so
// the last choice in each line means 16 bits and only 1-bit colour reaches the throw.
pdfras_read_pixelformat FormatOf(int components, int bits) {
    if (components == 1)
        return bits == 1 ? PDFRAS_READ_BITONAL : bits == 8 ? PDFRAS_READ_GRAY8 : PDFRAS_READ_GRAY16;
    if (components == 3 && bits != 1)
        return bits == 8 ? PDFRAS_READ_RGB24 : PDFRAS_READ_RGB48;
    ThrowRead(PDFRAS_ERR_UNSUPPORTED, "%d-bit colour strips", bits);
}

// The values of a page's /strip0, /strip1, ... by their number, in one pass over the names; a
// number without its name holds null, and the strips end there.
std::vector<const Object*> StripsInOrder(Dict xobjects) {
    // As many slots as entries are enough, since an unbroken run of strips cannot be longer than
    // the dictionary. With strip0, strip1, strip3 and one other name there are four slots; slot 2
    // stays null, so callers stop after strip1.
    std::vector<const Object*> strips(xobjects.size(), nullptr);
    for (const DictEntry& entry : xobjects) {
        std::string_view name = entry.key;
        // "strip0" passes with its six characters, "strip01" does not.
        if (name.substr(0, 5) != "strip" || name.size() == 5 || (name[5] == '0' && name.size() > 6))
            continue;  // not a strip name, or a number with a leading zero
        size_t number = SIZE_MAX;
        auto [end, error] = std::from_chars(name.data() + 5, name.data() + name.size(), number);
        // The number must take up the rest of the name, so "strip2a" is passed over, as is a
        // number too large for size_t. Of two entries with the same number the first stands.
        if (error == std::errc() && end == name.data() + name.size() && number < strips.size() &&
            !strips[number])
            strips[number] = &entry.value;
    }
    return strips;
}

}  // namespace

// A quick test on the two ends of the file that answers false for other content, though a failing
// read still throws. The tail is searched backwards: %%EOF at the very end, startxref before it,
// and the PDF/raster marker before that.
bool LooksLikeRaster(const ByteSource& source) {
    char head[8];
    if (source.Size() < 32)
        return false;
    source.Read(0, head, sizeof head);
    if (std::string_view(head, 7) != "%PDF-1.")
        return false;
    std::string tail = ReadTail(source);
    std::string_view eof = "%%EOF";
    if (tail.size() < eof.size() || tail.compare(tail.size() - eof.size(), eof.size(), eof) != 0)
        return false;
    size_t startxref = tail.rfind("startxref");
    if (startxref == std::string::npos)
        return false;
    std::string_view marker = "%PDF-raster-1.";
    size_t comment = tail.rfind(marker, startxref);
    // At least one digit must follow the marker, as in "%PDF-raster-1.0"; the length test comes
    // first so that the index stays inside the tail.
    return comment != std::string::npos && comment + marker.size() < tail.size() &&
           std::isdigit(static_cast<unsigned char>(tail[comment + marker.size()]));
}

// The order matters: ReadXref fills offsets_ and trailer_, and IndexOffsets must have sorted the
// offsets before the first reference is resolved, because OffsetOf relies on that order.
Document::Document(const ByteSource& source) : source_(source) {
    ReadXref(StartXref());
    IndexOffsets();
    // Only the table startxref names is read, so a file whose trailer points to an earlier one is
    // refused rather than read in part.
    if (Find(trailer_, "Prev"))
        ThrowRead(PDFRAS_ERR_UNSUPPORTED, "an updated file (the trailer has /Prev)");
    if (Find(trailer_, "Encrypt"))
        ThrowRead(PDFRAS_ERR_UNSUPPORTED, "an encrypted file");
    const Object* root = Find(trailer_, "Root");
    if (!root || !root->AsRef())
        ThrowRead(PDFRAS_ERR_SYNTAX, "the trailer has no /Root");
    Dict catalog = ResolveDict(root, "the catalog");
    const Object* pages = Find(catalog, "Pages");
    if (!pages)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the catalog has no /Pages");
    CollectPages(*pages, {}, 0);
    // Switched last: the trailer and the attributes collected for the pages must outlast the Reset
    // at the start of each CheckPage.
    objects_ = &pageObjects_;
}

uint64_t Document::StartXref() const {
    std::string tail = ReadTail(source_);
    size_t at = tail.rfind("startxref");
    if (at == std::string::npos)
        ThrowRead(PDFRAS_ERR_SYNTAX, "no startxref");
    size_t i = at + 9;
    while (i < tail.size() && IsSpace(tail[i]))
        ++i;
    uint64_t offset = 0;
    size_t digits = 0;
    // Stopping at 16 digits keeps the value below 10^16, far from overflowing 64 bits.
    for (; i < tail.size() && std::isdigit(static_cast<unsigned char>(tail[i])) && digits < 16; ++i, ++digits)
        offset = offset * 10 + static_cast<uint64_t>(tail[i] - '0');
    if (digits == 0 || offset >= source_.Size())
        ThrowRead(PDFRAS_ERR_SYNTAX, "startxref gives no offset inside the file");
    return offset;
}

// Each turn of the outer loop reads one section, a first number and a count followed by that many
// entries, until the trailer keyword.
void Document::ReadXref(uint64_t offset) {
    Parser parser(source_, offset, source_.Size() - offset, *objects_);
    parser.ExpectKeyword("xref");
    for (Token token = parser.Next(); !token.IsKeyword("trailer"); token = parser.Next()) {
        if (token.kind != Token::kInteger || token.integer < 0 || token.integer > kMaxObjectNumber)
            ThrowRead(PDFRAS_ERR_SYNTAX, "a bad cross-reference section");
        int64_t first = token.integer;
        // The limit keeps the section's last number within kMaxObjectNumber: a section starting at
        // 8388600 may have 8 entries, up to 8388607.
        int64_t count = parser.ExpectInteger(kMaxObjectNumber + 1 - first);
        uint64_t left = source_.Size() - parser.Position();
        // Bounds the loop and the growth of offsets_ by the file's real size before any entry is
        // read.
        if (static_cast<uint64_t>(count) > left / kXrefEntryBytes)
            ThrowRead(PDFRAS_ERR_SYNTAX, "%lld cross-reference entries cannot fit in the file",
                      static_cast<long long>(count));
        for (int64_t i = 0; i < count; ++i) {
            XrefEntry entry = ReadXrefEntry(parser);
            // Free entries and object 0 are not recorded, so a reference to one fails in Load as
            // missing from the table.
            if (entry.inUse && first + i > 0) {
                if (static_cast<uint64_t>(entry.offset) >= source_.Size())
                    ThrowRead(PDFRAS_ERR_SYNTAX, "object %lld lies beyond the end of the file",
                              static_cast<long long>(first + i));
                offsets_.push_back({static_cast<uint32_t>(first + i), static_cast<uint64_t>(entry.offset)});
            }
        }
    }
    std::optional<Dict> trailer = parser.ParseValue().AsDict();
    if (!trailer)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the trailer is not a dictionary");
    trailer_ = *trailer;
}

// The entries in number order, the last read of several for one number standing, as a table
// that gives a number again means; and their offsets in file order.
void Document::IndexOffsets() {
    auto byNumber = [](const auto& a, const auto& b) { return a.first < b.first; };
    // The sort must be stable: entries with the same number have to stay in the order they were
    // read for the loop below to keep the last one.
    if (!std::is_sorted(offsets_.begin(), offsets_.end(), byNumber))
        std::stable_sort(offsets_.begin(), offsets_.end(), byNumber);
    auto kept = offsets_.begin();
    // Compacts in place; kept does not overtake the entry being read. Entries 3, 4, 4 become 3 and
    // the second 4.
    for (const auto& entry : offsets_) {
        if (kept != offsets_.begin() && std::prev(kept)->first == entry.first)
            *std::prev(kept) = entry;
        else
            *kept++ = entry;
    }
    offsets_.erase(kept, offsets_.end());
    // Numbers are unique and ascending by now, so the difference equals size - 1 only when there
    // are no gaps: 3, 4, 5 gives 2 for three entries. OffsetOf can then index instead of
    // searching.
    dense_ = !offsets_.empty() && offsets_.back().first - offsets_.front().first == offsets_.size() - 1;

    // Objects mostly lie in number order: those that do are kept as they come, the few others
    // sorted apart and merged in.
    std::vector<uint64_t> inOrder, others;
    inOrder.reserve(offsets_.size());
    // Offsets 10, 50, 30, 60 put 10, 50, 60 in inOrder and 30 in others; the merge gives 10, 30,
    // 50, 60.
    for (const auto& [number, offset] : offsets_)
        (inOrder.empty() || offset >= inOrder.back() ? inOrder : others).push_back(offset);
    std::sort(others.begin(), others.end());
    sortedOffsets_.resize(offsets_.size());
    std::merge(inOrder.begin(), inOrder.end(), others.begin(), others.end(), sortedOffsets_.begin());
}

const uint64_t* Document::OffsetOf(uint32_t number) const {
    if (dense_) {  // as a table of one section has it
        uint32_t first = offsets_.front().first;
        // The first comparison must come before the subtraction, which would wrap round for a
        // smaller number.
        return number >= first && number - first < offsets_.size() ? &offsets_[number - first].second
                                                                   : nullptr;
    }
    auto found = std::lower_bound(offsets_.begin(), offsets_.end(), number,
                                  [](const auto& entry, uint32_t n) { return entry.first < n; });
    return found != offsets_.end() && found->first == number ? &found->second : nullptr;
}

// Parses one object at its offset and, for a stream, finds where the data lies without reading it
// into memory. A depth above the limit means a chain of references that is too long or runs in a
// circle.
Document::Loaded Document::Load(uint32_t number, int depth) const {
    if (depth > kMaxReferenceChain)
        ThrowRead(PDFRAS_ERR_LIMIT, "references to object %u nest too deep or loop", number);
    const uint64_t* offset = OffsetOf(number);
    if (!offset)
        ThrowRead(PDFRAS_ERR_SYNTAX, "object %u is not in the cross-reference table", number);
    Parser parser(source_, *offset, kObjectBudget, *objects_);
    // The header is tried in its plain spelling first; when that gives nothing, number, generation
    // and "obj" are read token by token. Either way the number must be the one asked for.
    std::optional<int64_t> header = parser.PlainObjectHeader(kMaxObjectNumber);
    if ((header ? *header : parser.ExpectInteger(kMaxObjectNumber)) != number)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the offset of object %u points at another object", number);
    if (!header) {
        parser.ExpectInteger(65535);
        parser.ExpectKeyword("obj");
    }
    Loaded loaded;
    loaded.value = parser.ParseValue();
    Token after = parser.Next();
    if (after.IsKeyword("endobj"))
        return loaded;
    std::optional<Dict> dict = loaded.value.AsDict();
    if (!after.IsKeyword("stream") || !dict)
        ThrowRead(PDFRAS_ERR_SYNTAX, "object %u does not end with endobj", number);

    // The data begins after the end of line that follows the keyword.
    Cursor& bytes = parser.Bytes();
    int eol = bytes.Get();
    // CR LF and a lone LF are accepted, a lone CR is not. The LF after a CR has to be taken too,
    // or dataOffset would be one byte early.
    if (eol == '\r' && bytes.Peek() == '\n')
        bytes.Get();
    else if (eol != '\n')
        ThrowRead(PDFRAS_ERR_SYNTAX, "the stream keyword of object %u is not followed by an end of line",
                  number);
    loaded.isStream = true;
    loaded.dataOffset = bytes.Position();
    const Object* lengthObject = Find(*dict, "Length");
    // /Length may itself be a reference. Passing depth + 1 lets the limit stop a stream whose
    // /Length leads back to the same stream.
    Loaded length = lengthObject ? Resolve(*lengthObject, depth + 1) : Loaded{};
    const int64_t* bytesLong = length.isStream ? nullptr : length.value.Integer();
    // Comparing with the bytes left after dataOffset avoids a sum that could overflow, and makes
    // sure the whole of the data lies inside the source.
    if (!bytesLong || *bytesLong < 0 ||
        static_cast<uint64_t>(*bytesLong) > source_.Size() - loaded.dataOffset)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the stream of object %u has no length inside the file", number);
    loaded.length = static_cast<uint64_t>(*bytesLong);
    // What follows the data, read with the start of the next object, which usually comes next.
    uint64_t end = loaded.dataOffset + loaded.length;
    // The count is cut at the end of the source because Prefetch does nothing for a range that
    // runs past it.
    source_.Prefetch(end, std::min<uint64_t>(kEndstreamBytes, source_.Size() - end), kAfterStream);
    Parser tail(source_, end, kEndstreamBytes, *objects_);
    if (!tail.Next().IsKeyword("endstream"))
        ThrowRead(PDFRAS_ERR_SYNTAX, "the stream of object %u does not end where its length says", number);
    return loaded;
}

Document::Loaded Document::ResolveReference(const Ref* ref, int depth) const {
    Loaded loaded = Load(ref->number, depth);
    // An object may consist of just another reference, so loading goes on until a real value
    // comes. Raising depth before each step makes a circle end in Load's limit.
    while (const Ref* next = loaded.value.AsRef())
        loaded = Load(next->number, ++depth);
    return loaded;
}

Dict Document::ResolveDict(const Object* object, const char* what) const {
    // A null object is allowed, so callers can pass the result of Find directly; a missing entry
    // and one of the wrong type give the same error.
    std::optional<Dict> dict = object ? Resolve(*object).value.AsDict() : std::nullopt;
    if (!dict)
        ThrowRead(PDFRAS_ERR_SYNTAX, "%s is not a dictionary", what);
    return *dict;
}

// Follows a reference to the value and accepts both ends of the range. Callers choose ranges that
// fit an int before they narrow the result.
int64_t Document::Integer(Dict dict, std::string_view key, int64_t low, int64_t high) const {
    const Object* entry = Find(dict, key);
    Loaded value = entry ? Resolve(*entry) : Loaded{};
    const int64_t* integer = value.isStream ? nullptr : value.value.Integer();
    if (!integer || *integer < low || *integer > high)
        ThrowRead(PDFRAS_ERR_SYNTAX, "/%.*s is missing or outside [%lld, %lld]", static_cast<int>(key.size()),
                  key.data(), static_cast<long long>(low), static_cast<long long>(high));
    return *integer;
}

// Walks the tree depth first with the kids in their order, which makes the position in pages_ the
// page index. The inherited attributes are passed by value, so what one branch sets does not reach
// its siblings.
void Document::CollectPages(const Object& node, Inherited inherited, int depth) {
    const Ref* ref = node.AsRef();
    if (!ref)
        ThrowRead(PDFRAS_ERR_SYNTAX, "a page tree node that is not a reference");
    if (depth > kMaxTreeDepth)
        ThrowRead(PDFRAS_ERR_LIMIT, "the page tree is more than %d levels deep", kMaxTreeDepth);
    // Entering the number before going down stops both a circle and a node shared by two parents,
    // so each node is visited at most once.
    if (!visited_.insert(ref->number).second)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the page tree reaches object %u twice", ref->number);
    Dict dict = ResolveDict(&node, "a page tree node");
    for (auto [key, slot] :
         {std::pair{"MediaBox", &inherited.mediaBox}, std::pair{"Rotate", &inherited.rotate},
          std::pair{"Resources", &inherited.resources}}) {
        // The nearest value wins: with /Rotate 90 on the root and /Rotate 0 on the page, the page
        // keeps 0.
        if (const Object* value = Find(dict, key))
            *slot = *value;
    }
    const Object* type = Find(dict, "Type");
    if (type && type->IsName("Page")) {
        // Only the attributes are kept here; info stays empty until Page asks for it, so a faulty
        // page does not keep the others from being read.
        pages_.push_back({std::move(inherited), std::nullopt});
        return;
    }
    if (!type || !type->IsName("Pages"))
        ThrowRead(PDFRAS_ERR_SYNTAX, "object %u is neither a page nor a page tree node", ref->number);
    const Object* kidsEntry = Find(dict, "Kids");
    std::optional<Array> kids = kidsEntry ? Resolve(*kidsEntry).value.AsArray() : std::nullopt;
    if (!kids)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the page tree node %u has no /Kids array", ref->number);
    for (const Object& kid : *kids)
        CollectPages(kid, inherited, depth + 1);
}

const PageInfo& Document::Page(int index) {
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it as for one
    // past the end.
    PageNode& node = pages_.at(static_cast<size_t>(index));
    // When CheckPage throws, info stays empty and the next call checks the page again.
    if (!node.info)
        node.info = CheckPage(node);
    return *node.info;
}

PageInfo Document::CheckPage(const PageNode& node) const {
    // Objects from the previous check become invalid here. The PageInfo returned earlier is not
    // affected, as it holds numbers and file positions rather than parsed objects.
    pageObjects_.Reset();  // the objects of the page checked before
    PageInfo info;
    Loaded box = Resolve(node.attributes.mediaBox);
    std::optional<Array> corners = box.value.AsArray();
    if (!corners || corners->size() != 4)
        ThrowRead(PDFRAS_ERR_SYNTAX, "the page has no MediaBox of four numbers");
    std::optional<double> edge[4];
    for (size_t i = 0; i < 4; ++i)
        edge[i] = Resolve((*corners)[i]).value.Number();
    // The corners are left, bottom, right, top. An edge that is not a number makes the size 0,
    // which the test below refuses.
    double pointsWide = edge[2] && edge[0] ? *edge[2] - *edge[0] : 0;
    double pointsHigh = edge[3] && edge[1] ? *edge[3] - *edge[1] : 0;
    // Written as a negated condition so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(pointsWide > 0 && pointsHigh > 0 && std::isfinite(pointsWide) && std::isfinite(pointsHigh)))
        ThrowRead(PDFRAS_ERR_SYNTAX, "the page's MediaBox is empty");

    if (!node.attributes.rotate.IsNull()) {
        Loaded value = Resolve(node.attributes.rotate);
        const int64_t* rotate = value.value.Integer();
        if (!rotate || *rotate % 90 != 0 || *rotate > 3600 || *rotate < -3600)
            ThrowRead(PDFRAS_ERR_SYNTAX, "the page's /Rotate is not a multiple of 90");
        // Brings the angle into 0 to 270: -90 becomes 270 and 450 becomes 90. The second remainder
        // turns the 360 that a multiple of 360 gives into 0.
        info.rotation = static_cast<int>((*rotate % 360 + 360) % 360);
    }

    Dict resources = ResolveDict(&node.attributes.resources, "the page's /Resources");
    Dict xobjects = ResolveDict(Find(resources, "XObject"), "the page's /XObject");
    std::vector<const Object*> strips = StripsInOrder(xobjects);
    PrefetchStrips(strips);
    // A strip's objects are done with once it is checked, so that what a page holds does not grow
    // with its strips (which may all name one large object).
    Arena::Mark strip = pageObjects_.Here();
    // The strip pointers lead into objects parsed before the mark, so they survive each Rewind.
    // The loop ends at the first number without a name.
    for (size_t i = 0; i < strips.size() && strips[i]; ++i, pageObjects_.Rewind(strip))
        CheckStrip(*strips[i], info);
    if (info.strips.empty())
        ThrowRead(PDFRAS_ERR_SYNTAX, "the page has no strips");
    // Needs the totals CheckStrip gathered: 2550 pixels over 612 points give 300 dpi.
    info.xdpi = RoundDpi(info.width * 72.0 / pointsWide);
    info.ydpi = RoundDpi(info.height * 72.0 / pointsHigh);
    return info;
}

// A page's strips usually lie side by side: when they are small, they are read at once, up to
// the object after the last of them.
void Document::PrefetchStrips(const std::vector<const Object*>& strips) const {
    // These starting values keep first above last when no strip has a known offset, which is how
    // the test below the loop recognises that case.
    uint64_t first = UINT64_MAX, last = 0;
    for (size_t i = 0; i < strips.size() && strips[i]; ++i) {
        const Ref* ref = strips[i]->AsRef();
        const uint64_t* offset = ref ? OffsetOf(ref->number) : nullptr;
        // Strips that are not references or not in the table are passed over here; CheckStrip
        // reports them.
        if (!offset)
            continue;
        first = std::min(first, *offset);
        last = std::max(last, *offset);
    }
    if (first > last)
        return;
    // The first offset beyond the last strip's marks the end of the range. Strips at 1000 and 5000
    // with the next object at 9000 ask for 8000 bytes from 1000; a range larger than the window is
    // ignored by Prefetch.
    auto next = std::upper_bound(sortedOffsets_.begin(), sortedOffsets_.end(), last);
    source_.Prefetch(first, (next == sortedOffsets_.end() ? source_.Size() : *next) - first);
}

// Checks one strip and adds it to info. Strip 0 sets width and format, and later ones must match;
// heights may differ and are summed. The messages use the number of strips accepted so far as this
// strip's index.
void Document::CheckStrip(const Object& object, PageInfo& info) const {
    Loaded strip = Resolve(object);
    std::optional<Dict> dict = strip.value.AsDict();
    const Object* subtype = dict ? Find(*dict, "Subtype") : nullptr;
    if (!strip.isStream || !subtype || !subtype->IsName("Image"))
        ThrowRead(PDFRAS_ERR_SYNTAX, "strip %zu is not an image", info.strips.size());
    int width = static_cast<int>(Integer(*dict, "Width", 1, kMaxDimension));
    int height = static_cast<int>(Integer(*dict, "Height", 1, kMaxDimension));
    int bits = static_cast<int>(Integer(*dict, "BitsPerComponent", 1, 16));
    if (bits != 1 && bits != 8 && bits != 16)
        ThrowRead(PDFRAS_ERR_UNSUPPORTED, "%d bits per component", bits);
    int components = ColorComponents(Find(*dict, "ColorSpace"));
    pdfras_read_pixelformat format = FormatOf(components, bits);
    if (info.strips.empty()) {
        info.width = width;
        info.bits = bits;
        info.format = format;
    } else if (width != info.width || format != info.format) {
        ThrowRead(PDFRAS_ERR_SYNTAX, "strip %zu differs from strip 0 in width or pixel format",
                  info.strips.size());
    }
    // Tested by subtraction, as the sum itself could overflow an int.
    if (info.height > INT32_MAX - height)
        ThrowRead(PDFRAS_ERR_LIMIT, "the page is more than %d rows high", INT32_MAX);
    pdfras_read_compression compression = Compression(*dict);
    if (compression == PDFRAS_READ_CCITTG4 && format != PDFRAS_READ_BITONAL)
        ThrowRead(PDFRAS_ERR_UNSUPPORTED, "CCITT data in a strip that is not bitonal");
    if (compression == PDFRAS_READ_JPEG && bits != 8)
        ThrowRead(PDFRAS_ERR_UNSUPPORTED, "JPEG data in a strip of %d bits per component", bits);
    // Rows are padded to whole bytes: 1701 bitonal pixels take (1701 + 7) / 8 = 213. At the
    // largest width, height and depth, rowBytes times height stays below 2^51, so 64 bits suffice.
    uint64_t rowBytes = (static_cast<uint64_t>(width) * components * bits + 7) / 8;
    // Raw data must match the computed size exactly; for compressed data the size cannot be
    // foretold, so it just must not be empty.
    if (compression == PDFRAS_READ_UNCOMPRESSED ? strip.length != rowBytes * static_cast<uint64_t>(height)
                                                : strip.length == 0)
        ThrowRead(PDFRAS_ERR_SYNTAX, "strip %zu holds %llu bytes, which does not fit its size",
                  info.strips.size(), static_cast<unsigned long long>(strip.length));
    info.height += height;
    info.maxStripSize = std::max(info.maxStripSize, strip.length);
    info.strips.push_back({strip.dataOffset, strip.length, height, compression});
}

// The number of colour components of a PDF/raster colour space: CalGray as PDF/raster defines
// it, CalRGB, or an ICC profile of 1 or 3 components. Device spaces are not PDF/raster.
int Document::ColorComponents(const Object* colorSpace) const {
    Loaded space = colorSpace ? Resolve(*colorSpace) : Loaded{};
    std::optional<Array> array = space.value.AsArray();
    // Exactly a family name and its parameters, so a plain name such as /DeviceRGB is refused
    // here.
    if (!array || array->size() != 2 || !(*array)[0].AsName())
        ThrowRead(PDFRAS_ERR_UNSUPPORTED, "a strip colour space that is not calibrated");
    std::string_view family = *(*array)[0].AsName();
    Loaded parameters = Resolve((*array)[1]);
    std::optional<Dict> dict = parameters.value.AsDict();
    if (!dict)
        ThrowRead(PDFRAS_ERR_SYNTAX, "a %.*s colour space without parameters",
                  static_cast<int>(family.size()), family.data());
    if (family == "CalGray") {
        const Object* whitePoint = Find(*dict, "WhitePoint");
        Loaded whiteHolder = whitePoint ? Resolve(*whitePoint) : Loaded{};
        std::optional<Array> white = whiteHolder.value.AsArray();
        const Object* gamma = Find(*dict, "Gamma");
        bool conforming = white && white->size() == 3 && gamma && Near(gamma->Number(), 2.2);
        // The loop runs only while conforming holds, so white is not read when it is missing or
        // does not have three values.
        for (size_t i = 0; conforming && i < 3; ++i)
            conforming = Near((*white)[i].Number(), 1.0);
        if (!conforming)
            ThrowRead(PDFRAS_ERR_UNSUPPORTED,
                      "a CalGray colour space other than white point 1 1 1, gamma 2.2");
        return 1;
    }
    if (family == "CalRGB")
        return 3;
    if (family == "ICCBased" && parameters.isStream) {
        // 2 and 4 are valid component counts for a profile and pass the range, but fall through to
        // the unsupported error below.
        int64_t n = Integer(*dict, "N", 1, 4);
        if (n == 1 || n == 3)
            return static_cast<int>(n);
    }
    ThrowRead(PDFRAS_ERR_UNSUPPORTED, "a strip colour space %.*s", static_cast<int>(family.size()),
              family.data());
}

pdfras_read_compression Document::Compression(Dict dict) const {
    // A single filter may stand in an array of one.
    auto single = [this](const Object* entry) {
        Object value = entry ? Resolve(*entry).value : Object();
        if (std::optional<Array> array = value.AsArray()) {
            if (array->size() > 1)
                ThrowRead(PDFRAS_ERR_UNSUPPORTED, "a strip with more than one filter");
            return array->empty() ? Object() : Resolve(array->front()).value;
        }
        return value;
    };
    Object filter = single(Find(dict, "Filter"));
    if (filter.IsNull())
        return PDFRAS_READ_UNCOMPRESSED;
    if (filter.IsName("DCTDecode"))
        return PDFRAS_READ_JPEG;
    if (filter.IsName("CCITTFaxDecode")) {
        std::optional<Dict> parms = single(Find(dict, "DecodeParms")).AsDict();
        const Object* k = parms ? Find(*parms, "K") : nullptr;
        const int64_t* kValue = k ? k->Integer() : nullptr;
        // A negative /K means Group 4. A missing one stands for 0, which is Group 3, and is
        // therefore refused as well.
        if (!kValue || *kValue >= 0)
            ThrowRead(PDFRAS_ERR_UNSUPPORTED, "CCITT strips other than Group 4");
        return PDFRAS_READ_CCITTG4;
    }
    ThrowRead(PDFRAS_ERR_UNSUPPORTED, "a strip filter other than DCTDecode or CCITTFaxDecode");
}

}  // namespace pdfraster
