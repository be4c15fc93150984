// Getting text from a file or a web server, and working out addresses. These block, so they run in the background.
#pragma once

#include <classlib/internet.h>

#include <optional>
#include <string>
#include <string_view>

namespace util::web {

struct Request {
    std::wstring address;
    std::wstring headers;
    std::string postData;
};

struct Resource {
    static constexpr long kUnreachable = -1;

    // The HTTP status, negated unless it means success; a file that could be read counts as 200.
    long status = kUnreachable;
    std::string bytes;
    std::wstring contentType;

    bool Failed() const { return status < 0; }
};

Resource FetchHttp(const Url& url, std::wstring_view headers = {}, std::string_view postData = {});
// The address is an http, https or file URL or a plain path, each perhaps with a query, or "about:blank".
Resource Fetch(const Request& request);

bool IsRemote(std::wstring_view address);
// The address that `reference` means in the document at `base`.
std::wstring Resolve(std::wstring_view base, std::wstring_view reference);

// The value after the first "charset=" in a content type or a tag; empty without one.
std::wstring_view CharsetIn(std::wstring_view text);
// By the byte-order mark, else as code page 936 when `charset` says so or the bytes are not UTF-8.
std::wstring DecodeText(std::string_view bytes, std::wstring_view charset);

} // namespace util::web
