#include <util/record_file.h>

#include <classlib/boundary.h>
#include <util/file.h>
#include <util/formats/binary.h>
#include <util/formats/deflate.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t kSignature = 0x31524B59; // "YKR1"

// Followed by the records.
struct FileHeader {
    std::uint32_t signature;
    std::uint32_t recordsCrc;
};

// Followed by the key and the data, in UTF-16 and without terminators.
struct RecordHeader {
    std::uint32_t keyLength;
    std::uint32_t dataLength;
    std::uint32_t deleted;
};

static_assert(sizeof(FileHeader) == 8 && sizeof(RecordHeader) == 12);

} // namespace

bool YFileIOEx::Create(const std::wstring& path, size_t keyRoom, size_t dataRoom, KeysEqual keysEqual) {
    Close();
    const auto bytes = YKFile::IsExist(path) ? util::ReadWholeFile(path) : std::string();
    if (!bytes || !util::Guarded([&] { m_records = Parse(*bytes); }))
        return false;
    m_path = path;
    m_keyRoom = keyRoom;
    m_dataRoom = dataRoom;
    m_keysEqual = keysEqual;
    return IsOpen();
}

bool YFileIOEx::SaveCommData(std::wstring_view key, std::wstring_view data) {
    if (!IsOpen() || key.size() >= m_keyRoom || data.size() >= m_dataRoom)
        return false;
    const size_t index = IndexOf(key);
    const bool known = index < m_records.size() && !m_records[index].deleted;
    return Put(index, {.key = known ? m_records[index].key : std::wstring(key), .data = std::wstring(data)});
}

bool YFileIOEx::RemoveComm(std::wstring_view key) {
    const size_t index = IndexOf(key);
    if (index == m_records.size() || m_records[index].deleted)
        return false;
    return Put(index, {.key = m_records[index].key, .deleted = true});
}

std::vector<YFileIOEx::Record> YFileIOEx::Parse(std::string_view bytes) {
    std::vector<Record> records;
    if (bytes.empty())
        return records;
    util::ByteReader reader(bytes);
    const auto file = reader.Read<FileHeader>();
    util::Require(file.signature == kSignature && file.recordsCrc == util::Crc32(bytes.substr(sizeof file)),
                  "not an intact record file");
    while (reader.Remaining() > 0) {
        const auto header = reader.Read<RecordHeader>();
        Record& record = records.emplace_back();
        record.key = reader.ReadUtf16(header.keyLength);
        record.data = reader.ReadUtf16(header.dataLength);
        record.deleted = header.deleted != 0;
    }
    return records;
}

std::string YFileIOEx::Serialize(const std::vector<Record>& records) {
    std::string bytes;
    for (const Record& record : records) {
        bytes += util::RecordBytes(RecordHeader{.keyLength = static_cast<std::uint32_t>(record.key.size()),
                                                .dataLength = static_cast<std::uint32_t>(record.data.size()),
                                                .deleted = record.deleted});
        bytes.append(util::Utf16Bytes(record.key)).append(util::Utf16Bytes(record.data));
    }
    return util::RecordBytes(FileHeader{.signature = kSignature, .recordsCrc = util::Crc32(bytes)}) + bytes;
}

// The record count when no record has the key.
size_t YFileIOEx::IndexOf(std::wstring_view key) const {
    const auto hasKey = [&](const Record& record) { return m_keysEqual(record.key, key); };
    return static_cast<size_t>(std::ranges::find_if(m_records, hasKey) - m_records.begin());
}

bool YFileIOEx::Put(size_t index, Record record) {
    std::vector<Record> changed = m_records;
    changed.resize(std::max(changed.size(), index + 1));
    changed[index] = std::move(record);
    if (!util::WriteWholeFile(m_path, Serialize(changed)))
        return false;
    m_records = std::move(changed);
    return true;
}
