// The system's own reader is not used: a damaged file whose sector chain runs in a circle can hang it for good.
#include <util/formats/compound_file.h>

#include <util/fixed_text.h>
#include <util/formats/binary.h>
#include <util/text.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace util {
namespace {

using Sector = std::uint32_t;

constexpr std::uint64_t kSignature = 0xE11AB1A1E011CFD0;
constexpr std::uint16_t kSmallSectorShift = 9;
constexpr std::uint16_t kLargeSectorShift = 12;
constexpr size_t kMiniSectorSize = 64;
constexpr Sector kLastRegularSector = 0xFFFFFFFA;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::uint8_t kStreamEntry = 2;

struct FileHeader {
    std::uint64_t signature;
    std::uint8_t classId[16];
    std::uint16_t minorVersion;
    std::uint16_t majorVersion;
    std::uint16_t byteOrder;
    std::uint16_t sectorShift;
    std::uint16_t miniSectorShift;
    std::uint8_t reserved[10];
    std::uint32_t tableSectorCount;
    Sector directoryStart;
    std::uint32_t transaction;
    std::uint32_t miniStreamCutoff;
    Sector miniTableStart;
    std::uint32_t miniTableSectorCount;
    Sector moreTableSectorsStart;
    std::uint32_t moreTableSectorsCount;
    Sector tableSectors[109];
};

struct DirectoryEntry {
    wchar_t name[32];
    std::uint16_t nameSize;
    std::uint8_t type;
    std::uint8_t color;
    std::uint32_t left;
    std::uint32_t right;
    std::uint32_t child;
    std::uint8_t classId[16];
    std::uint32_t state;
    FILETIME created;
    FILETIME modified;
    Sector start;
    std::uint32_t size;
    std::uint32_t sizeHigh; // Older writers leave garbage here.
};

static_assert(sizeof(FileHeader) == 512 && sizeof(DirectoryEntry) == 128);

template <class Item>
void AppendItems(std::vector<Item>& items, std::string_view bytes) {
    for (ByteReader reader(bytes); reader.Remaining() >= sizeof(Item);)
        items.push_back(reader.Read<Item>());
}

// Bytes divided into sectors, and the table that names the successor of each.
struct SectorSpace {
    std::string_view bytes;
    size_t sectorSize = 0;
    std::vector<Sector> successors;

    size_t Count() const { return (bytes.size() + sectorSize - 1) / sectorSize; }

    // Not every writer fills up the last sector.
    std::string_view At(Sector sector) const {
        Require(sector < Count(), "a sector beyond the end");
        return bytes.substr(sector * sectorSize, sectorSize);
    }

    std::string Chain(Sector start) const {
        std::string content;
        for (Sector sector = start; sector <= kLastRegularSector; sector = successors[sector]) {
            Require(sector < successors.size() && content.size() < bytes.size(), "a broken or circular chain");
            content += At(sector);
        }
        return content;
    }

    std::string Stream(const DirectoryEntry& entry) const {
        const std::string chain = Chain(entry.start);
        return std::string(ByteReader(chain).Take(entry.size));
    }
};

SectorSpace MainSpace(std::string_view file, const FileHeader& header) {
    Require(header.signature == kSignature, "not structured storage");
    Require(header.sectorShift == kSmallSectorShift || header.sectorShift == kLargeSectorShift, "odd sector size");
    const size_t sectorSize = size_t{1} << header.sectorShift;
    SectorSpace space{.bytes = file.substr(std::min(sectorSize, file.size())), .sectorSize = sectorSize};
    Require(header.tableSectorCount <= space.Count(), "a table larger than its file");

    // The list of the table's sectors starts in the header; each further sector of it ends with the next one's number.
    std::vector<Sector> tableSectors(std::begin(header.tableSectors), std::end(header.tableSectors));
    for (Sector more = header.moreTableSectorsStart; tableSectors.size() < header.tableSectorCount;) {
        Require(space.At(more).size() == sectorSize, "cut short");
        AppendItems(tableSectors, space.At(more));
        more = tableSectors.back();
        tableSectors.pop_back();
    }
    for (size_t i = 0; i < header.tableSectorCount; ++i)
        AppendItems(space.successors, space.At(tableSectors[i]));
    return space;
}

// The entries of a storage form a tree. All of it is searched, as some writers do not keep it in order.
const DirectoryEntry& FindStream(const std::vector<DirectoryEntry>& directory, std::wstring_view name) {
    Require(!directory.empty(), "no directory");
    std::vector<std::uint32_t> pending{directory.front().child};
    for (size_t visits = 0; !pending.empty();) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        if (index == kNoEntry)
            continue;
        Require(index < directory.size() && ++visits < directory.size(), "a broken or circular directory");
        const DirectoryEntry& entry = directory[index];
        if (entry.type == kStreamEntry && EqualsNoCase(FieldText(entry.name), name))
            return entry;
        pending.insert(pending.end(), {entry.left, entry.right});
    }
    throw FormatError("no such stream");
}

} // namespace

std::string ReadCompoundStream(std::string_view file, const wchar_t* streamName) {
    const auto header = ByteReader(file).Read<FileHeader>();
    const SectorSpace space = MainSpace(file, header);
    std::vector<DirectoryEntry> directory;
    AppendItems(directory, space.Chain(header.directoryStart));
    const DirectoryEntry& entry = FindStream(directory, streamName);
    if (entry.size >= header.miniStreamCutoff)
        return space.Stream(entry);

    // Short streams share the root entry's stream, in sectors of their own size.
    const std::string miniStream = space.Stream(directory.front());
    SectorSpace miniSpace{.bytes = miniStream, .sectorSize = kMiniSectorSize};
    AppendItems(miniSpace.successors, space.Chain(header.miniTableStart));
    return miniSpace.Stream(entry);
}

} // namespace util
