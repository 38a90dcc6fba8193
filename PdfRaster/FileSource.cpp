/*
 * Reads and sizes a FILE* through its descriptor, so the stream's own position and buffer play no
 * part.
 */
#include "PdfRaster/FileSource.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>

namespace pdfraster {

size_t ReadFileSource(void* file, uint64_t offset, char* buffer, size_t length) {
    const int fd = fileno(static_cast<FILE*>(file));
    constexpr auto kLastOffset = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
    size_t done = 0;
    // Compared by subtraction, so offset + done can neither wrap nor pass what off_t holds.
    while (done < length && offset <= kLastOffset - done) {
        ssize_t got = pread(fd, buffer + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // End of file and a read error look alike to the caller: a short count.
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

uint64_t FileSourceSize(void* file) {
    struct stat about {};
    // A failed fstat gives 0, the same as an empty file.
    if (fstat(fileno(static_cast<FILE*>(file)), &about) != 0 || about.st_size < 0)
        return 0;
    return static_cast<uint64_t>(about.st_size);
}

void CloseFileSource(void* file) {
    std::fclose(static_cast<FILE*>(file));
}

}  // namespace pdfraster
