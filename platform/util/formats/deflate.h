// zlib's streams over bytes in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// What surrounds the deflated data.
enum class Wrapping { None, Zlib, Gzip };

std::optional<std::string> Deflate(std::string_view bytes, Wrapping wrapping);
std::optional<std::string> Inflate(std::string_view packed, Wrapping wrapping, size_t limit);
std::uint32_t Crc32(std::string_view bytes);

} // namespace util
