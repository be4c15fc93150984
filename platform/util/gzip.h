// Gzip compression of bytes in memory.
#pragma once

#include <classlib/base.h>

#include <optional>
#include <string>
#include <string_view>

UTIL_API std::optional<std::string> GZCompress(std::string_view bytes);

// Nothing when the data is not gzip, is damaged or cut short, or holds more than `limit` bytes. Memory is taken only
// as data really inflates, so the limit may come from whoever sent the data.
UTIL_API std::optional<std::string> GZUncompress(std::string_view packed, size_t limit);

namespace util {

// As GZUncompress, for the body of an HTTP answer whose content encoding is "gzip" or "deflate".
UTIL_API std::optional<std::string> InflateHttpBody(std::string_view packed, size_t limit);

} // namespace util
