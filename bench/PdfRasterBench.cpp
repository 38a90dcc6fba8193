// Throughput of the PDF/raster encoder and reader on 100 A4 pages at 300 dpi, against a plain
// copy of the same strip bytes. The strips are pre-made blobs of typical compressed sizes: the
// library never looks inside them, so their content does not matter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "PdfRaster/Encoder.h"
#include "PdfRaster/FileSource.h"
#include "PdfRaster/Reader.h"

namespace {

constexpr int kPages = 100;
constexpr int kWidth = 2480, kHeight = 3508;  // A4 at 300 dpi
constexpr int kStrips = 4;                    // per page

struct Kind {
    pdfras_pixelformat format;
    pdfras_compression compression;
    size_t stripBytes;
};
// A colour JPEG page of about 1.2 MB, a bitonal G4 page of about 60 KB.
constexpr Kind kKinds[] = {{PDFRAS_RGB24, PDFRAS_JPEG, 300 * 1024},
                           {PDFRAS_BITONAL, PDFRAS_CCITTG4, 15 * 1024}};

std::vector<uint8_t> Blob(size_t bytes) {
    std::vector<uint8_t> blob(bytes);
    std::mt19937 random(1);
    for (uint8_t& b : blob)
        b = static_cast<uint8_t>(random());
    return blob;
}

// An output into a buffer sized once, so that the runs measure the library and one copy.
struct Sink {
    std::vector<uint8_t> bytes;
    size_t used = 0;
};

size_t WriteSink(const uint8_t* data, size_t offset, size_t count, void* cookie) {
    Sink& sink = *static_cast<Sink*>(cookie);
    if (sink.bytes.size() < sink.used + count)
        sink.bytes.resize((sink.used + count) * 2);
    std::memcpy(sink.bytes.data() + sink.used, data + offset, count);
    sink.used += count;
    return count;
}

size_t WriteFile(const uint8_t* data, size_t offset, size_t count, void* cookie) {
    return std::fwrite(data + offset, 1, count, static_cast<FILE*>(cookie));
}

void Encode(const Kind& kind, const std::vector<uint8_t>& strip, pdfras_os os, int pages = kPages) {
    pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
    pdfras_encoder_set_resolution(enc, 300, 300);
    for (int page = 0; page < pages; ++page) {
        pdfras_encoder_start_page(enc, kWidth);
        pdfras_encoder_set_pixelformat(enc, kind.format);
        pdfras_encoder_set_compression(enc, kind.compression);
        for (int s = 0; s < kStrips; ++s)
            pdfras_encoder_write_strip(enc, kHeight / kStrips, strip.data(), strip.size());
        pdfras_encoder_end_page(enc);
    }
    if (!pdfras_encoder_end_document(enc))
        std::abort();
    pdfras_encoder_destroy(enc);
}

size_t ReadSink(void* source, uint64_t offset, char* buffer, size_t length) {
    const Sink& sink = *static_cast<const Sink*>(source);
    if (offset >= sink.used)
        return 0;
    size_t count = std::min<size_t>(length, sink.used - offset);
    std::memcpy(buffer, sink.bytes.data() + offset, count);
    return count;
}
uint64_t SinkSize(void* source) {
    return static_cast<const Sink*>(source)->used;
}
void CloseSink(void*) {}

int64_t StripBytes(const Kind& kind) {
    return static_cast<int64_t>(kind.stripBytes) * kPages * kStrips;
}

void EncodeStrips(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    std::vector<uint8_t> strip = Blob(kind.stripBytes);
    Sink sink;
    for (auto _ : state) {
        sink.used = 0;
        Encode(kind, strip, {std::malloc, std::free, nullptr, WriteSink, &sink, nullptr});
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * StripBytes(kind));
}

// The same into a temporary file, through stdio as a caller would write it.
void EncodeStripsToFile(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    std::vector<uint8_t> strip = Blob(kind.stripBytes);
    FILE* file = std::tmpfile();
    for (auto _ : state) {
        std::rewind(file);
        Encode(kind, strip, {std::malloc, std::free, nullptr, WriteFile, file, nullptr});
        std::fflush(file);
    }
    std::fclose(file);
    state.SetBytesProcessed(state.iterations() * StripBytes(kind));
}

void ReadStrips(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    Sink sink;
    Encode(kind, Blob(kind.stripBytes), {std::malloc, std::free, nullptr, WriteSink, &sink, nullptr});
    std::vector<char> buffer(kind.stripBytes);
    for (auto _ : state) {
        pdfras_reader* reader = pdfras_reader_create(PDFRAS_API_LEVEL, ReadSink, SinkSize, CloseSink);
        if (!pdfras_reader_open(reader, &sink))
            std::abort();
        for (int page = 0; page < pdfras_reader_page_count(reader); ++page) {
            for (int s = 0; s < pdfras_reader_page_strip_count(reader, page); ++s)
                pdfras_reader_read_raw_strip(reader, page, s, buffer.data(), buffer.size());
        }
        pdfras_reader_destroy(reader);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * StripBytes(kind));
}

// The floors: the same strips copied into the sink, back out of it, and written to a file, with
// no PDF around them.
void CopyStripsIn(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    std::vector<uint8_t> strip = Blob(kind.stripBytes);
    Sink sink;
    for (auto _ : state) {
        sink.used = 0;
        for (int i = 0; i < kPages * kStrips; ++i)
            WriteSink(strip.data(), 0, strip.size(), &sink);
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * StripBytes(kind));
}

void WriteStripsToFile(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    std::vector<uint8_t> strip = Blob(kind.stripBytes);
    FILE* file = std::tmpfile();
    for (auto _ : state) {
        std::rewind(file);
        for (int i = 0; i < kPages * kStrips; ++i)
            WriteFile(strip.data(), 0, strip.size(), file);
        std::fflush(file);
    }
    std::fclose(file);
    state.SetBytesProcessed(state.iterations() * StripBytes(kind));
}

void CopyStripsOut(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    Sink sink;
    sink.bytes.resize(kind.stripBytes * kPages * kStrips);
    sink.used = sink.bytes.size();
    std::vector<char> buffer(kind.stripBytes);
    for (auto _ : state) {
        for (int i = 0; i < kPages * kStrips; ++i)
            ReadSink(&sink, static_cast<uint64_t>(i) * buffer.size(), buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * StripBytes(kind));
}

// Reading a 200-page file from disk as the splitter reads it (seek and read through stdio),
// against a plain read of the same file in 1 MB pieces, timed side by side in each iteration;
// "ratio" is the reader's time over the plain read's. TMPDIR=/dev/shm keeps the disk out.
constexpr int kFilePages = 200;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void ReadFileStrips(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pdfraster-bench-" + std::to_string(getpid()) + ".pdf");
    FILE* out = std::fopen(path.c_str(), "wb");
    Encode(kind, Blob(kind.stripBytes), {std::malloc, std::free, nullptr, WriteFile, out, nullptr},
           kFilePages);
    std::fclose(out);

    std::vector<char> buffer(std::max<size_t>(kind.stripBytes, 1 << 20));
    double reader = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        FILE* file = std::fopen(path.c_str(), "rb");
        while (std::fread(buffer.data(), 1, 1 << 20, file) > 0) {
        }
        std::fclose(file);
        plain += Seconds(start);
        benchmark::DoNotOptimize(buffer.data());

        start = std::chrono::steady_clock::now();
        pdfras_reader* r = pdfras_reader_create(PDFRAS_API_LEVEL, pdfraster::ReadFileSource,
                                                pdfraster::FileSourceSize, pdfraster::CloseFileSource);
        if (!pdfras_reader_open(r, std::fopen(path.c_str(), "rb")))
            std::abort();
        for (int page = 0; page < pdfras_reader_page_count(r); ++page)
            for (int s = 0; s < pdfras_reader_page_strip_count(r, page); ++s)
                pdfras_reader_read_raw_strip(r, page, s, buffer.data(), buffer.size());
        pdfras_reader_destroy(r);
        double took = Seconds(start);
        reader += took;
        state.SetIterationTime(took);
        benchmark::DoNotOptimize(buffer.data());
    }
    std::filesystem::remove(path);
    state.counters["reader_ms"] = 1e3 * reader / static_cast<double>(state.iterations());
    state.counters["plain_read_ms"] = 1e3 * plain / static_cast<double>(state.iterations());
    state.counters["ratio"] = reader / plain;
}

}  // namespace

// Argument 0: colour JPEG strips; 1: bitonal G4 strips.
BENCHMARK(EncodeStrips)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeStripsToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadStrips)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyStripsIn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyStripsOut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteStripsToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileStrips)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
