// Taking an http or https address apart for a download.
#pragma once

#include <classlib/base.h>

#include <optional>
#include <string_view>

struct HttpUrlParts {
    std::wstring_view host;
    std::wstring_view directory; // From the first "/" up to, not including, the last.
    std::wstring_view segment;
    WORD port;
    bool secure;
};

// The scheme may be left out. Nothing without a "/" behind the host, or with a port that is none.
std::optional<HttpUrlParts> SplitHttpUrl(std::wstring_view url);
