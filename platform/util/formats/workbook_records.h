// The records of the workbook stream of an Excel 97-2003 file (BIFF8) that both its writer and its reader know.
#pragma once

#include <cstddef>
#include <cstdint>

namespace util::biff {

enum class RecordType : std::uint16_t {
    Formula = 0x0006,
    EndOfPart = 0x000A,
    FilePassword = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    SheetEntry = 0x0085,
    ShortNumbers = 0x00BD,
    RichLabel = 0x00D6,
    CellFormat = 0x00E0,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    BooleanOrError = 0x0205,
    FormulaText = 0x0207,
    SheetWindow = 0x023E,
    ShortNumber = 0x027E,
    Style = 0x0293,
    BeginOfPart = 0x0809,
};

// The stream is a part for the workbook as a whole followed by a part for each sheet.
enum class PartKind : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

inline constexpr std::uint16_t kVersion = 0x0600;
inline constexpr size_t kMaxColumns = 256;

// The flags before the characters of a string.
inline constexpr std::uint8_t kSixteenBit = 0x01;
inline constexpr std::uint8_t kHasPhonetics = 0x04;
inline constexpr std::uint8_t kHasFormatRuns = 0x08;

#pragma pack(push, 1)
struct RecordHeader {
    RecordType type;
    std::uint16_t length;
};

struct PartStart {
    std::uint16_t version;
    PartKind kind;
};

// Followed by the flags and the characters of the name.
struct SheetEntry {
    std::uint32_t partOffset;
    std::uint8_t hidden;
    std::uint8_t sheetType;
    std::uint8_t nameLength;
};

struct SharedStringCounts {
    std::uint32_t uses;
    std::uint32_t strings;
};

// Opens every cell record. It is followed by the index of a cell format and the value.
struct CellPosition {
    std::uint16_t row;
    std::uint16_t column;
};
#pragma pack(pop)

using FormatIndex = std::uint16_t;

static_assert(sizeof(RecordHeader) == 4 && sizeof(PartStart) == 4 && sizeof(SheetEntry) == 7);
static_assert(sizeof(SharedStringCounts) == 8 && sizeof(CellPosition) == 4);

} // namespace util::biff
