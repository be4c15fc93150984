#include <util/formats/workbook_reader.h>

#include <util/formats/binary.h>
#include <util/formats/workbook_records.h>

#include <algorithm>
#include <bit>
#include <charconv>

namespace util {
namespace {

using namespace biff;

constexpr std::uint8_t kWorksheetType = 0;
constexpr size_t kFormatRunSize = 4;

// A formula's last result is a number unless its top word is this mark.
struct FormulaResult {
    enum class Kind : std::uint8_t { Text, Boolean, Error, EmptyText };
    static constexpr std::uint16_t kNotANumber = 0xFFFF;

    Kind kind;
    std::uint8_t reserved;
    std::uint8_t value;
    std::uint8_t unused[3];
    std::uint16_t mark;
};
static_assert(sizeof(FormulaResult) == sizeof(double));

// Walks the records of one part. A body too long for one record goes on in Continue records, which reading follows.
class RecordReader {
public:
    RecordReader(std::string_view stream, size_t partOffset, PartKind kind) : m_stream(stream) {
        m_stream.Take(partOffset);
        Require(Next() == RecordType::BeginOfPart, "no part starts here");
        const auto start = Read<PartStart>();
        Require(start.version == kVersion && start.kind == kind, "another version or kind of part");
    }

    RecordType Next() {
        const auto header = m_stream.Read<RecordHeader>();
        m_body = ByteReader(m_stream.Take(header.length));
        return header.type;
    }

    size_t Remaining() const { return m_body.Remaining(); }

    template <class Value>
    Value Read() {
        if (Remaining() == 0)
            Continue();
        return m_body.Read<Value>();
    }

    std::wstring ReadString() { return ReadString(Read<std::uint16_t>()); }

    std::wstring ReadString(size_t length) {
        auto flags = Read<std::uint8_t>();
        const size_t formatRuns = flags & kHasFormatRuns ? Read<std::uint16_t>() : 0;
        const size_t phoneticsSize = flags & kHasPhonetics ? Read<std::uint32_t>() : 0;
        std::wstring text = ReadCharacters(length, flags);
        while (text.size() < length) {
            // Each record says anew how wide its share of the characters is.
            Continue();
            flags = Read<std::uint8_t>();
            text += ReadCharacters(length - text.size(), flags);
        }
        Skip(formatRuns * kFormatRunSize);
        Skip(phoneticsSize);
        return text;
    }

private:
    void Continue() { Require(Next() == RecordType::Continue, "a record is cut short"); }

    void Skip(size_t count) {
        for (; count > Remaining(); Continue())
            count -= Remaining();
        m_body.Take(count);
    }

    // As many as this record still has. 8-bit text is UTF-16 without its zero high bytes, not in any code page.
    std::wstring ReadCharacters(size_t most, std::uint8_t flags) {
        if (flags & kSixteenBit)
            return m_body.ReadUtf16(std::min(most, Remaining() / sizeof(wchar_t)));
        std::wstring text;
        for (const unsigned char character : m_body.Take(std::min(most, Remaining())))
            text += character;
        return text;
    }

    ByteReader m_stream;
    ByteReader m_body;
};

// Without an exponent wherever that is bearable, so that an account typed as a number reads as it was typed.
std::wstring NumberText(double number) {
    char text[32];
    auto result = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed);
    if (result.ec != std::errc())
        result = std::to_chars(std::begin(text), std::end(text), number);
    return {text, result.ptr};
}

std::wstring BooleanText(std::uint8_t value) {
    return value != 0 ? L"TRUE" : L"FALSE";
}

// Thirty bits above two flags: a whole number or the top of a double, either of them possibly in hundredths.
double ShortNumberValue(std::int32_t bits) {
    constexpr std::int32_t kHundredths = 1;
    constexpr std::int32_t kWhole = 2;
    const auto topOfDouble = static_cast<std::uint32_t>(bits & ~(kHundredths | kWhole));
    const double number = bits & kWhole ? bits >> 2 : std::bit_cast<double>(std::uint64_t{topOfDouble} << 32);
    return bits & kHundredths ? number / 100 : number;
}

class SheetReader {
public:
    SheetReader(std::string_view stream, size_t partOffset, std::vector<std::wstring> sharedStrings)
        : m_records(stream, partOffset, PartKind::Worksheet),
          m_sharedCount(sharedStrings.size()), m_sheet{.texts = std::move(sharedStrings)} {}

    LoadedSheet Read() && {
        // A chart on the sheet is a part within the part, with cell records of its own.
        for (size_t depth = 1; depth > 0;) {
            const RecordType type = m_records.Next();
            if (type == RecordType::BeginOfPart)
                ++depth;
            else if (type == RecordType::EndOfPart)
                --depth;
            else if (depth == 1)
                ReadRecord(type);
        }
        for (auto& [number, row] : m_rows)
            m_sheet.rows.push_back(std::move(row));
        return std::move(m_sheet);
    }

private:
    void ReadRecord(RecordType type) {
        switch (type) {
        case RecordType::SharedLabel:
            return ReadSharedLabel();
        case RecordType::Label:
        case RecordType::RichLabel:
            StartCell();
            return Put(m_records.ReadString());
        case RecordType::Number:
            StartCell();
            return Put(NumberText(m_records.Read<double>()));
        case RecordType::ShortNumber:
        case RecordType::ShortNumbers:
            return ReadShortNumbers();
        case RecordType::BooleanOrError:
            return ReadBooleanOrError();
        case RecordType::Formula:
            return ReadFormula();
        case RecordType::FormulaText:
            return Put(m_records.ReadString());
        default:
            return;
        }
    }

    void StartCell() {
        m_cell = m_records.Read<CellPosition>();
        m_records.Read<FormatIndex>();
    }

    void ReadSharedLabel() {
        StartCell();
        const auto index = m_records.Read<std::uint32_t>();
        Require(index < m_sharedCount, "no such shared string");
        PutIndex(index);
    }

    // One or several, for neighbouring columns.
    void ReadShortNumbers() {
        m_cell = m_records.Read<CellPosition>();
        for (; m_records.Remaining() >= sizeof(FormatIndex) + sizeof(std::int32_t); ++m_cell.column) {
            m_records.Read<FormatIndex>();
            Put(NumberText(ShortNumberValue(m_records.Read<std::int32_t>())));
        }
    }

    void ReadBooleanOrError() {
        StartCell();
        const auto value = m_records.Read<std::uint8_t>();
        const bool isError = m_records.Read<std::uint8_t>() != 0;
        if (!isError)
            Put(BooleanText(value));
    }

    // A text result comes in a record of its own, for the cell that this one names.
    void ReadFormula() {
        StartCell();
        const auto result = m_records.Read<FormulaResult>();
        if (result.mark != FormulaResult::kNotANumber)
            Put(NumberText(std::bit_cast<double>(result)));
        else if (result.kind == FormulaResult::Kind::Boolean)
            Put(BooleanText(result.value));
    }

    void Put(std::wstring text) {
        m_sheet.texts.push_back(std::move(text));
        PutIndex(m_sheet.texts.size() - 1);
    }

    void PutIndex(size_t text) {
        const size_t column = m_cell.column;
        Require(column < kMaxColumns, "no such column");
        if (m_sheet.texts[text].empty())
            return;
        m_rows[size_t{m_cell.row}][column] = text;
        m_sheet.columnCount = std::max(m_sheet.columnCount, column + 1);
    }

    RecordReader m_records;
    size_t m_sharedCount;
    LoadedSheet m_sheet;
    std::map<size_t, std::map<size_t, size_t>> m_rows;
    CellPosition m_cell{};
};

std::vector<std::wstring> ReadSharedStrings(RecordReader& records) {
    std::vector<std::wstring> strings;
    // The count is only the file's word, so nothing is reserved for it.
    for (const auto counts = records.Read<SharedStringCounts>(); strings.size() < counts.strings;)
        strings.push_back(records.ReadString());
    return strings;
}

} // namespace

std::optional<LoadedSheet> ReadSheet(std::string_view stream, std::wstring_view name) {
    RecordReader globals(stream, 0, PartKind::Globals);
    std::vector<std::wstring> sharedStrings;
    std::optional<size_t> partOffset;
    for (RecordType type = globals.Next(); type != RecordType::EndOfPart; type = globals.Next()) {
        Require(type != RecordType::FilePassword, "encrypted");
        if (type == RecordType::SharedStrings) {
            sharedStrings = ReadSharedStrings(globals);
        } else if (type == RecordType::SheetEntry) {
            const auto entry = globals.Read<SheetEntry>();
            if (globals.ReadString(entry.nameLength) == name && entry.sheetType == kWorksheetType)
                partOffset = size_t{entry.partOffset};
        }
    }
    if (!partOffset)
        return std::nullopt;
    return SheetReader(stream, *partOffset, std::move(sharedStrings)).Read();
}

} // namespace util
