#include "helpers/macro_scanner.h"

#include <util/text.h>

namespace plinth {

std::wstring ExpandMacros(std::wstring_view text, const MacroLookup& valueOf) {
    constexpr wchar_t kOpening[] = L"[M:";
    constexpr wchar_t kClosing[] = L"]";
    std::wstring expanded;
    while (const auto opened = util::SplitOnce(text, kOpening)) {
        const auto closed = util::SplitOnce(opened->after, kClosing);
        if (!closed)
            break;
        const std::wstring name(closed->before);
        expanded.append(opened->before).append(valueOf(name).value_or(kOpening + name + kClosing));
        text = closed->after;
    }
    return expanded.append(text);
}

} // namespace plinth
