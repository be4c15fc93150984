// Takes an XML document apart into its elements.
#pragma once

#include <util/markup.h>

namespace util {

// An entry for the document itself and then its elements in order; empty when it is not well formed.
std::vector<MarkupElement> ParseXml(std::wstring_view document);

} // namespace util
