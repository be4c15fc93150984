#include <util/fixed_text.h>

namespace util {

std::wstring_view Cut(std::wstring_view text, size_t limit) {
    if (text.size() <= limit)
        return text;
    return text.substr(0, limit > 0 && IS_SURROGATE_PAIR(text[limit - 1], text[limit]) ? limit - 1 : limit);
}

} // namespace util
