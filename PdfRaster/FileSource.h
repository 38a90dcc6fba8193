// A file opened for reading (fopen) as a reader's source. Reads are positioned (pread): one call
// each where a seek and a buffered read took two, and the bytes go straight into the reader's
// buffer instead of through the stream's own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pdfraster {

// The pdfras_read_fn, pdfras_size_fn and pdfras_close_fn of a FILE*.
size_t ReadFileSource(void* file, uint64_t offset, char* buffer, size_t length);
uint64_t FileSourceSize(void* file);
void CloseFileSource(void* file);

}  // namespace pdfraster
