// Writing and reading the records of binary file formats, all of which are little-endian like the machine.
#pragma once

#include <util/utf16.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace util {

// Data that breaks its format or does not fit into it. Caught before it leaves util.dll.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* otherwise) {
    if (!condition)
        throw FormatError(otherwise);
}

// The count or offset in the type of the field that must hold it.
template <class Field>
Field Narrow(size_t value) {
    const auto narrow = static_cast<Field>(value);
    Require(narrow == value, "too large for its field");
    return narrow;
}

template <class Record>
std::string RecordBytes(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Reads from the front of some bytes, and throws rather than pass their end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes = {}) : m_rest(bytes) {}

    size_t Remaining() const { return m_rest.size(); }

    std::string_view Take(size_t count) {
        Require(count <= m_rest.size(), "cut short");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    template <class Record>
    Record Read() {
        Record record;
        std::memcpy(&record, Take(sizeof record).data(), sizeof record);
        return record;
    }

    std::wstring ReadUtf16(size_t length) {
        Require(length <= m_rest.size() / sizeof(wchar_t), "cut short");
        return Utf16Text(Take(length * sizeof(wchar_t)));
    }

private:
    std::string_view m_rest;
};

} // namespace util
