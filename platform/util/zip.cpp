#include <util/zip.h>

#include <classlib/boundary.h>
#include <util/code_page.h>
#include <util/file.h>
#include <util/formats/binary.h>
#include <util/formats/deflate.h>

#include <cstdint>

using util::Narrow;
using util::RecordBytes;

namespace {

constexpr std::uint16_t kVersionWithDeflate = 20;
constexpr std::uint16_t kUtf8NameFlag = 0x800;
constexpr std::uint16_t kDeflateMethod = 8;

#pragma pack(push, 1)
// What the header before an entry's data and its line in the directory have in common.
struct EntryInfo {
    std::uint16_t versionNeeded = kVersionWithDeflate;
    std::uint16_t flags = kUtf8NameFlag;
    std::uint16_t method = kDeflateMethod;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint16_t nameLength = 0;
    std::uint16_t extraLength = 0;
};

struct EntryHeader {
    std::uint32_t signature = 0x04034B50;
    EntryInfo info;
};

struct DirectoryLine {
    std::uint32_t signature = 0x02014B50;
    std::uint16_t versionMadeBy = kVersionWithDeflate;
    EntryInfo info;
    std::uint16_t commentLength = 0;
    std::uint16_t disk = 0;
    std::uint16_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::uint32_t headerOffset = 0;
};

struct DirectoryEnd {
    std::uint32_t signature = 0x06054B50;
    std::uint16_t disk = 0;
    std::uint16_t directoryDisk = 0;
    std::uint16_t entriesOnDisk = 0;
    std::uint16_t entries = 0;
    std::uint32_t directorySize = 0;
    std::uint32_t directoryOffset = 0;
    std::uint16_t commentLength = 0;
};
#pragma pack(pop)

static_assert(sizeof(EntryHeader) == 30 && sizeof(DirectoryLine) == 46 && sizeof(DirectoryEnd) == 22);

EntryInfo EntryMadeNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    FILETIME fileTime;
    SystemTimeToFileTime(&now, &fileTime);
    WORD date = 0;
    WORD time = 0;
    FileTimeToDosDateTime(&fileTime, &date, &time);
    return {.time = time, .date = date};
}

bool AddEntry(util::ZipArchive& zip, const std::string& name, std::string_view content) {
    const auto packed = util::Deflate(content, util::Wrapping::None);
    if (!packed)
        return false;
    EntryInfo info = EntryMadeNow();
    info.crc = util::Crc32(content);
    info.packedSize = Narrow<std::uint32_t>(packed->size());
    info.size = Narrow<std::uint32_t>(content.size());
    info.nameLength = Narrow<std::uint16_t>(name.size());

    const DirectoryLine line{.info = info, .headerOffset = Narrow<std::uint32_t>(zip.entries.size())};
    zip.directory.append(RecordBytes(line)).append(name);
    zip.entries.append(RecordBytes(EntryHeader{.info = info})).append(name).append(*packed);
    ++zip.entryCount;
    return true;
}

std::string ArchiveBytes(const util::ZipArchive& zip) {
    const auto count = Narrow<std::uint16_t>(zip.entryCount);
    const DirectoryEnd end{.entriesOnDisk = count,
                           .entries = count,
                           .directorySize = Narrow<std::uint32_t>(zip.directory.size()),
                           .directoryOffset = Narrow<std::uint32_t>(zip.entries.size())};
    return zip.entries + zip.directory + RecordBytes(end);
}

} // namespace

util::ZipArchive CreateZipZ(std::wstring_view path) {
    return {.path = std::wstring(path)};
}

bool ZipAdd(util::ZipArchive& zip, std::wstring_view name, const std::wstring& filePath) {
    const bool added = util::Guarded(false, [&] {
        const auto content = util::ReadWholeFile(filePath);
        return content && AddEntry(zip, T2C(name, CP_UTF8), *content);
    });
    zip.failed = zip.failed || !added;
    return added;
}

bool CloseZipZ(const util::ZipArchive& zip) {
    return !zip.failed && util::Guarded(false, [&] { return util::WriteWholeFile(zip.path, ArchiveBytes(zip)); });
}
