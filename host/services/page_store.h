// The store in which pages keep data of their own, by type and key.
#pragma once

#include "host/sample_host.h"

namespace host {

class PageStore : public Service {
public:
    // What every entry is tagged with.
    static constexpr const wchar_t* kTag = L"20240315";

    explicit PageStore(SampleHost& host);

    std::map<std::pair<long, std::wstring>, std::wstring> entries;
};

} // namespace host
