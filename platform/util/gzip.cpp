#include <util/gzip.h>

#include <util/formats/deflate.h>

std::optional<std::string> GZCompress(std::string_view bytes) {
    return util::Deflate(bytes, util::Wrapping::Gzip);
}

std::optional<std::string> GZUncompress(std::string_view packed, size_t limit) {
    return util::Inflate(packed, util::Wrapping::Gzip, limit);
}

std::optional<std::string> util::InflateHttpBody(std::string_view packed, size_t limit) {
    // Servers disagree on whether "deflate" comes in zlib's wrapping.
    for (const Wrapping wrapping : {Wrapping::Gzip, Wrapping::Zlib, Wrapping::None}) {
        if (auto body = Inflate(packed, wrapping, limit))
            return body;
    }
    return std::nullopt;
}
