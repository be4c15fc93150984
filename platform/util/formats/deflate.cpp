/*
 * Compresses and expands whole byte strings in memory with zlib. Deflate and Inflate each set up a
 * z_stream, tie its release to the scope and hand Drain a step to repeat until the stream ends. A
 * zlib error gives an empty optional, and output made so far is dropped.
 */
#include <util/formats/deflate.h>

#include <classlib/handles.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

namespace util {
namespace {

constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 16384;
constexpr std::string_view kGzipSignature = "\x1f\x8b";

// zlib is told the wrapping through the window size.
int WindowBits(Wrapping wrapping) {
    // zlib takes a negative size for bare deflate data and 16 on top for gzip. With MAX_WBITS at
    // 15 the results are -15, 31 and 15.
    constexpr int kGzipFlag = 16;
    if (wrapping == Wrapping::None)
        return -MAX_WBITS;
    return wrapping == Wrapping::Gzip ? MAX_WBITS + kGzipFlag : MAX_WBITS;
}

const Bytef* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

// Feeds the input to `step` until that ends the stream. Nothing when it fails or gives more than `limit` bytes.
template <class Step>
std::optional<std::string> Drain(z_stream& stream, std::string_view input, size_t limit, Step step) {
    // A longer input would be cut by the cast to uInt below.
    if (input.size() > std::numeric_limits<uInt>::max())
        return std::nullopt;
    stream.next_in = BytesOf(input);
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, kChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = step();
        const size_t produced = kChunkSize - stream.avail_out;
        // Input that ends too early stops here too, as zlib then reports Z_BUF_ERROR. The output
        // never exceeds the limit, so the subtraction cannot wrap: at a limit of 20000, a first
        // full chunk leaves room for 3616 bytes.
        if ((status != Z_OK && status != Z_STREAM_END) || produced > limit - output.size())
            return std::nullopt;
        output.append(chunk.data(), produced);
    }
    return output;
}

} // namespace

std::optional<std::string> Deflate(std::string_view bytes, Wrapping wrapping) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(wrapping), kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    const ScopeExit end([&] { deflateEnd(&stream); });
    // All input is there from the start, so every call may ask to finish.
    return Drain(stream, bytes, std::string::npos, [&] { return deflate(&stream, Z_FINISH); });
}

std::optional<std::string> Inflate(std::string_view packed, Wrapping wrapping, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits(wrapping)) != Z_OK)
        return std::nullopt;
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Drain(stream, packed, limit, [&] {
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Gzip data may consist of several members, one after the other.
        const bool anotherMember = status == Z_STREAM_END && wrapping == Wrapping::Gzip &&
                                   packed.substr(packed.size() - stream.avail_in).starts_with(kGzipSignature);
        // The reset keeps the place in the input and returns Z_OK, so Drain goes on and appends
        // the next member to the same output.
        return anotherMember ? inflateReset(&stream) : status;
    });
}

std::uint32_t Crc32(std::string_view bytes) {
    return crc32_z(0, BytesOf(bytes), bytes.size());
}

} // namespace util
