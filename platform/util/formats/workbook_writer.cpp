/*
 * Builds the workbook stream of an Excel 97-2003 file as one byte string. WriteWorkbook first
 * turns each sheet into a part, which fills the shared string table on the way, and only then
 * makes the globals, since these hold the finished table and the offset of each part. The packed
 * structs mirror record bodies byte for byte, and their defaults supply what the code does not
 * set. The string table keeps views into the caller's sheets, so these must not change during the
 * call.
 */
#include <util/formats/workbook_writer.h>

#include <util/fixed_text.h>
#include <util/formats/binary.h>
#include <util/formats/workbook_records.h>
#include <util/text.h>

#include <algorithm>
#include <unordered_map>

namespace util {
namespace {

using namespace biff;

// Counts the body alone, without the four bytes of the record header.
constexpr size_t kMaxRecordLength = 8224;
constexpr size_t kMaxCellLength = 32767;
constexpr size_t kMaxSheetNameLength = 31;
// A double holds every whole number of 15 digits exactly.
constexpr size_t kMaxExactDigits = 15;
constexpr std::uint16_t kUtf16CodePage = 1200;

// Excel counts on four fonts, and on fifteen style formats before the first cell format.
constexpr int kFontCount = 4;
constexpr FormatIndex kStyleFormatCount = 15;
// Formats are numbered from zero, so the style formats take 0 to 14 and the first cell format is
// 15.
constexpr FormatIndex kCellFormat = kStyleFormatCount;

constexpr std::uint16_t kLockedCell = 0x0001;
// The upper twelve bits name the parent format, and all ones mean none. In kLockedCell they are
// zero, which makes the first style format the parent.
constexpr std::uint16_t kLockedStyleWithoutParent = 0xFFF5;
constexpr std::uint16_t kUsualSheetView = 0x00B6; // Grid, headings, zeros and outline symbols.
constexpr std::uint16_t kSheetInFront = 0x0600;

#pragma pack(push, 1)
struct BeginOfPart {
    PartStart start;
    std::uint16_t build = 0x0DBB; // The format admits only Excel's own builds and years; these are Excel 97's.
    std::uint16_t year = 1996;
    std::uint32_t history = 0;
    std::uint32_t lowestVersion = 6;
};

struct BookWindow {
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t widthInTwips = 16000;
    std::uint16_t heightInTwips = 9000;
    std::uint16_t scrollBarsAndTabs = 0x0038;
    // Agrees with WriteWorkbook, which puts only the first sheet in front. Change the two
    // together.
    std::uint16_t activeSheet = 0;
    std::uint16_t firstTab = 0;
    std::uint16_t selectedSheets = 1;
    std::uint16_t tabsWidthPerMille = 600;
};

struct Font {
    // A twip is a twentieth of a point, so this is 10 points.
    std::uint16_t heightInTwips = 200;
    std::uint16_t flags = 0;
    std::uint16_t automaticColor = 0x7FFF;
    std::uint16_t weight = FW_NORMAL;
    std::uint16_t script = 0;
    std::uint8_t underline = 0;
    std::uint8_t family = 0;
    std::uint8_t characterSet = GB2312_CHARSET;
    std::uint8_t reserved = 0;
    // Counts characters, not bytes, and must match the array below.
    std::uint8_t nameLength = 2;
    std::uint8_t nameFlags = kSixteenBit;
    wchar_t name[2] = {L'宋', L'体'};
};

struct CellFormat {
    std::uint16_t font = 0;
    std::uint16_t numberFormat = 0;
    std::uint16_t kindAndParent = 0;
    std::uint32_t alignedAtBottom = 0x20;
    std::uint64_t borders = 0;
    std::uint16_t systemColors = 0x20C0;
};

struct NormalStyle {
    std::uint16_t builtInOnFirstFormat = 0x8000;
    std::uint8_t id = 0;
    std::uint8_t noOutlineLevel = 0xFF;
};

// Both ends lie one past the last used cell: headers and two rows, all three columns wide, give a
// rowEnd of 3 and a columnEnd of 3.
struct Dimensions {
    std::uint32_t firstRow = 0;
    std::uint32_t rowEnd = 0;
    std::uint16_t firstColumn = 0;
    std::uint16_t columnEnd = 0;
    std::uint16_t reserved = 0;
};

struct SheetWindow {
    std::uint16_t flags = 0;
    std::uint16_t topRow = 0;
    std::uint16_t leftColumn = 0;
    std::uint32_t automaticGridColor = 64;
    std::uint64_t zoomFactors = 0;
};

template <class Value>
struct Cell {
    CellPosition position;
    FormatIndex format = kCellFormat;
    Value value;
};
#pragma pack(pop)

static_assert(sizeof(BeginOfPart) == 16 && sizeof(BookWindow) == 18 && sizeof(Font) == 20 && sizeof(CellFormat) == 20);
static_assert(sizeof(NormalStyle) == 4 && sizeof(Dimensions) == 14 && sizeof(SheetWindow) == 18);
// Without packing the value would move from offset 6 to 8 and the cell would grow to 16 bytes.
static_assert(sizeof(Cell<double>) == 14);

// Does not split a long body. SharedStrings, whose bodies can outgrow a record, divides them
// itself.
std::string Record(RecordType type, std::string_view body = {}) {
    return RecordBytes(RecordHeader{type, Narrow<std::uint16_t>(body.size())}).append(body);
}

template <class Body>
std::string RecordOf(RecordType type, const Body& body) {
    return Record(type, RecordBytes(body));
}

std::string PartOpening(PartKind kind) {
    return RecordOf(RecordType::BeginOfPart, BeginOfPart{.start = {kVersion, kind}});
}

// Leaves out the length, because its form differs: one byte in a sheet entry, two in a shared
// string, none where a string goes on in another record.
std::string FlagsAndCharacters(std::wstring_view text) {
    return RecordBytes(kSixteenBit).append(Utf16Bytes(text));
}

// The table of all texts in cells, each of them once.
class SharedStrings {
public:
    // The text must outlive the table.
    std::uint32_t IndexOf(std::wstring_view text) {
        ++m_counts.uses;
        // An existing entry is left alone and its index returned. The texts a, b, a get the
        // indexes 0, 1, 0 and leave 3 uses of 2 strings.
        const auto [entry, added] = m_indexes.emplace(text, m_counts.strings);
        if (added) {
            Append(text);
            ++m_counts.strings;
        }
        return entry->second;
    }

    // The final counts replace those the first body was begun with, so this must run after the
    // last IndexOf.
    std::string Records() const {
        std::string records =
            Record(RecordType::SharedStrings, RecordBytes(m_counts) + m_bodies[0].substr(sizeof m_counts));
        for (size_t i = 1; i < m_bodies.size(); ++i)
            records += Record(RecordType::Continue, m_bodies[i]);
        return records;
    }

private:
    size_t Room() const { return kMaxRecordLength - m_bodies.back().size(); }

    // A record may end only between two characters, and the next one then repeats the flags.
    void Append(std::wstring_view text) {
        // Length, flags and two UTF-16 units, 7 bytes in all. The length and flags must not be
        // parted, and two units have room for a surrogate pair.
        constexpr size_t kShortestStart = sizeof(std::uint16_t) + sizeof kSixteenBit + 2 * sizeof(wchar_t);
        Require(text.size() <= kMaxCellLength, "too long for a cell");
        if (Room() < kShortestStart)
            m_bodies.emplace_back();
        m_bodies.back() += RecordBytes(static_cast<std::uint16_t>(text.size()));
        while (true) {
            // A first text of 10000 plain characters finds 8214 bytes left after the counts and
            // its length, enough for flags and 4106 characters. The next record has room for 4111,
            // and a third takes the other 1783.
            const std::wstring_view piece = Cut(text, (Room() - sizeof kSixteenBit) / sizeof(wchar_t));
            m_bodies.back() += FlagsAndCharacters(piece);
            text.remove_prefix(piece.size());
            if (text.empty())
                return;
            m_bodies.emplace_back();
        }
    }

    SharedStringCounts m_counts{};
    std::unordered_map<std::wstring_view, std::uint32_t> m_indexes;
    // The zero counts only hold the place, so that Room reckons with their 8 bytes. m_counts must
    // stay declared before this member, as it is read here.
    std::vector<std::string> m_bodies{RecordBytes(m_counts)};
};

std::string RowRecords(size_t row, std::span<const std::wstring> cells, std::span<const ColumnKind> kinds,
                       SharedStrings& strings) {
    // Also keeps the cast of the column below from losing anything.
    Require(cells.size() <= kMaxColumns, "too many columns");
    std::string records;
    for (size_t column = 0; column < cells.size(); ++column) {
        const std::wstring& text = cells[column];
        const CellPosition position{Narrow<std::uint16_t>(row), static_cast<std::uint16_t>(column)};
        const bool numberColumn = column < kinds.size() && kinds[column] == ColumnKind::Number;
        // A number of 18 digits stays text, because a double could change its last digits. Columns
        // beyond the end of kinds count as text.
        if (numberColumn && IsIntStrW(text) && text.size() <= kMaxExactDigits) {
            const Cell<double> cell{.position = position, .value = static_cast<double>(ToInt64(text))};
            records += RecordOf(RecordType::Number, cell);
        } else if (!text.empty()) {
            const Cell<std::uint32_t> cell{.position = position, .value = strings.IndexOf(text)};
            records += RecordOf(RecordType::SharedLabel, cell);
        }
    }
    return records;
}

std::string SheetPart(const SheetToWrite& sheet, bool inFront, SharedStrings& strings) {
    // Row 0 holds the headers; without kinds, even a header of digits stays text. The cells are
    // made before the Dimensions record that precedes them, because it needs their extent.
    std::string cells = RowRecords(0, sheet.headers, {}, strings);
    size_t rowEnd = 1;
    size_t columnEnd = sheet.headers.size();
    for (const auto& row : sheet.rows) {
        // rowEnd is the number of the row being written and, once the loop is done, the end that
        // Dimensions asks for.
        cells += RowRecords(rowEnd++, row, sheet.columnKinds, strings);
        columnEnd = std::max(columnEnd, row.size());
    }
    const Dimensions dimensions{.rowEnd = Narrow<std::uint32_t>(rowEnd), .columnEnd = Narrow<std::uint16_t>(columnEnd)};
    const SheetWindow window{.flags = static_cast<std::uint16_t>(kUsualSheetView | (inFront ? kSheetInFront : 0))};
    return PartOpening(PartKind::Worksheet) + RecordOf(RecordType::Dimensions, dimensions) + cells +
           RecordOf(RecordType::SheetWindow, window) + Record(RecordType::EndOfPart);
}

// What every workbook begins with: its window, and the least that Excel accepts of fonts, formats and styles.
std::string Preamble() {
    std::string records = PartOpening(PartKind::Globals) + RecordOf(RecordType::CodePage, kUtf16CodePage) +
                          RecordOf(RecordType::BookWindow, BookWindow{});
    for (int i = 0; i < kFontCount; ++i)
        records += RecordOf(RecordType::Font, Font{});
    // These must come before the cell format below, which thereby gets the index in kCellFormat.
    for (int i = 0; i < kStyleFormatCount; ++i)
        records += RecordOf(RecordType::CellFormat, CellFormat{.kindAndParent = kLockedStyleWithoutParent});
    return records + RecordOf(RecordType::CellFormat, CellFormat{.kindAndParent = kLockedCell}) +
           RecordOf(RecordType::Style, NormalStyle{});
}

std::string SheetEntryRecord(std::wstring_view name, size_t partOffset) {
    Require(!name.empty() && name.size() <= kMaxSheetNameLength, "not a sheet name");
    // The members left at zero include sheetType, where zero is what the reader takes for a
    // worksheet. The offset counts from the start of the whole stream.
    const SheetEntry entry{.partOffset = Narrow<std::uint32_t>(partOffset),
                           .nameLength = static_cast<std::uint8_t>(name.size())};
    return Record(RecordType::SheetEntry, RecordBytes(entry) + FlagsAndCharacters(name));
}

} // namespace

std::string WriteWorkbook(std::span<const SheetToWrite> sheets) {
    Require(!sheets.empty(), "a workbook needs a sheet");
    SharedStrings strings;
    std::string sheetParts;
    std::vector<size_t> partOffsets;
    for (const SheetToWrite& sheet : sheets) {
        // Counted from the start of the first sheet's part; the globals add their own length.
        partOffsets.push_back(sheetParts.size());
        sheetParts += SheetPart(sheet, &sheet == &sheets.front(), strings);
    }

    // The globals say where the sheets lie behind them, so they are made once just to learn their own length.
    const auto globals = [&](size_t ownLength) {
        std::string part = Preamble();
        for (size_t i = 0; i < sheets.size(); ++i)
            part += SheetEntryRecord(sheets[i].name, ownLength + partOffsets[i]);
        return part + strings.Records() + Record(RecordType::EndOfPart);
    };
    // The offsets are fields of fixed width, so the trial run with 0 has the final length. If that
    // is 2000 and the first part takes 500 bytes, the first two sheets are entered at 2000 and
    // 2500.
    return globals(globals(0).size()) + sheetParts;
}

} // namespace util
