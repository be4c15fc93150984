// Streams in structured storage, the container of Excel 97-2003 workbooks. Failures throw FormatError.
#pragma once

#include <string>
#include <string_view>

namespace util {

// The bytes of a file that holds this one stream.
std::string MakeCompoundFile(const wchar_t* streamName, std::string_view content);

// The content of a stream at the top level of the file.
std::string ReadCompoundStream(std::string_view file, const wchar_t* streamName);

} // namespace util
