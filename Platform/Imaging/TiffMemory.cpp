/*
 * Lets libtiff work on memory through client callbacks that receive a TiffMemory as their handle.
 * A non-null output selects writing and makes Bytes look at that buffer instead of input. Read,
 * Write and Seek share pos as the file position, while reading can also bypass them through Map.
 */
#include "Platform/Imaging/TiffMemory.h"

#include <algorithm>
#include <cstring>

namespace lk::imaging {

namespace {

TiffMemory& Of(thandle_t handle) {
    return *static_cast<TiffMemory*>(handle);
}

std::span<const BYTE> Bytes(const TiffMemory& m) {
    return m.output ? std::span<const BYTE>(*m.output) : m.input;
}

tmsize_t Read(thandle_t handle, void* out, tmsize_t size) {
    TiffMemory& m = Of(handle);
    const auto bytes = Bytes(m);
    if (size <= 0 || m.pos >= bytes.size())
        return 0;
    // A request that runs past the end is cut short, and the count returned tells libtiff so.
    const size_t n = std::min(static_cast<size_t>(size), bytes.size() - m.pos);
    std::memcpy(out, bytes.data() + m.pos, n);
    m.pos += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t Write(thandle_t handle, void* data, tmsize_t size) {
    TiffMemory& m = Of(handle);
    if (!m.output || size < 0)
        return -1;
    const auto n = static_cast<size_t>(size);
    // The buffer only grows: writing after a seek backwards overwrites in place, and a gap left by
    // a seek past the end is filled with zeros.
    if (m.output->size() < m.pos + n)
        m.output->resize(m.pos + n);
    std::memcpy(m.output->data() + m.pos, data, n);
    m.pos += n;
    return size;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
    TiffMemory& m = Of(handle);
    const toff_t base = whence == SEEK_CUR ? m.pos : whence == SEEK_END ? Bytes(m).size() : 0;
    // toff_t is unsigned, so a negative offset arrives as a huge number and is refused. Testing
    // offset alone first keeps the sum from wrapping.
    if (offset > (toff_t{1} << 40) || base + offset > (toff_t{1} << 40))
        return static_cast<toff_t>(-1);
    m.pos = static_cast<size_t>(base + offset);
    return m.pos;
}

// The buffers belong to whoever made the TiffMemory, so there is nothing to release.
int Close(thandle_t) {
    return 0;
}
toff_t Size(thandle_t handle) {
    return Bytes(Of(handle)).size();
}
// A file being read is offered as mapped: libtiff 4.5 misreads some uncompressed tiles
// through its read calls, not through a mapping, which it never writes to.
int Map(thandle_t handle, void** base, toff_t* size) {
    const TiffMemory& m = Of(handle);
    // Returning 0 declines the mapping, and libtiff uses the read and write calls instead.
    if (m.output)
        return 0;
    *base = const_cast<BYTE*>(m.input.data());
    *size = m.input.size();
    return 1;
}
void Unmap(thandle_t, void*, toff_t) {}
int Quiet(TIFF*, void*, const char*, const char*, va_list) {
    // A nonzero result tells libtiff the message is handled, so its global handlers are not
    // called.
    return 1;
}

struct FreeOptions {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

}  // namespace

TiffHandle OpenTiff(TiffMemory& memory, const char* mode) {
    std::unique_ptr<TIFFOpenOptions, FreeOptions> options(TIFFOpenOptionsAlloc());
    if (!options)
        return nullptr;
    // Caps any single allocation by libtiff at 1 GiB, whatever sizes the file claims.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t{1} << 30);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
    return TiffHandle(TIFFClientOpenExt("memory", mode, &memory, Read, Write, Seek, Close, Size, Map, Unmap,
                                        options.get()));
}

}  // namespace lk::imaging
