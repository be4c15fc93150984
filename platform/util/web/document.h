// An HTML document reduced to its scripts.
#pragma once

#include "util/web/fetch.h"

#include <optional>
#include <string>
#include <vector>

namespace util::web {

struct Script {
    std::wstring address;             // Of the file that holds the code.
    unsigned long line = 0;           // Where the code begins in that file, counted from 0.
    std::optional<std::wstring> code; // Nothing when the file could not be loaded.
};

struct Document {
    long status = Resource::kUnreachable; // As in Resource.
    std::vector<Script> scripts;
};

// Loads the document and the script files that it names. This blocks.
Document LoadDocument(const Request& request);

} // namespace util::web
