// One field of one commodity on its way to a text and a colour, and the shape of the rules that take it there.
#pragma once

#include "fieldfmt/cell_text.h"
#include "fieldfmt/colors.h"
#include "fieldfmt/raw_fields.h"

#include <util/fixed_text.h>

namespace plinth::fields {

struct Cell {
    // The text goes straight into the display record.
    Cell(const Key& commodity, const tagFieldRawValue& record, tagFieldShowValue& shown, const Palette& colors,
         tagFieldRawValue& other)
        : key(commodity), raw(record), id(shown.id), option(shown.option), palette(colors), scratch(other),
          color(colors.Of(COLORID_FLAT)), text(shown.text) {}

    double Value() const { return raw.value; }
    std::wstring_view RawText() const { return util::FieldText(raw.text); }
    bool InDetail() const { return option == FIELDOPT_DETAIL; }

    const Key& key;
    const tagFieldRawValue& raw;
    WORD id;
    BYTE option;
    // The page's, taken once for the whole call.
    const Palette& palette;
    // Where the rule fetches the other fields that it needs. It is cleared once for the row, not for every fetch.
    tagFieldRawValue& scratch;

    // Filled by the sources that fetch them.
    int decimals = 0;
    double tradingUnit = 1;

    // A cell starts as the placeholder in the flat colour, and keeps whichever its rule leaves alone.
    COLORREF color;
    CellText text;
};

// What a rule works from.
struct Source {
    // Fetches the other fields that the rule needs. False when something is missing, and the rule does not apply.
    bool (*load)(Cell& cell);
    bool isText = false;
};

inline bool HasValue(Cell& cell) {
    return cell.raw.hasValue != 0;
}
inline bool Always(Cell&) {
    return true;
}

inline constexpr Source kNumber{HasValue};
inline constexpr Source kAnyNumber{Always};
inline constexpr Source kText{HasValue, true};
inline constexpr Source kAnyText{Always, true};

using TextRule = void (*)(Cell& cell);
using ColorRule = COLORREF (*)(const Cell& cell);

inline void NoSuffix(Cell&) {}

// Colour rules.

inline COLORREF Flat(const Cell& cell) {
    return cell.color;
}

inline COLORREF ByDirection(const Cell& cell) {
    return cell.palette.BySign(cell.raw.direction);
}

template <DWORD ColorId>
COLORREF Configured(const Cell& cell) {
    return cell.palette.Of(ColorId);
}

template <COLORREF Color>
COLORREF Literal(const Cell&) {
    return Color;
}

template <ColorRule Otherwise>
COLORREF FlatInDetail(const Cell& cell) {
    return cell.InDetail() ? Flat(cell) : Otherwise(cell);
}

template <ColorRule Otherwise>
COLORREF FlatIfMissing(const Cell& cell) {
    return cell.raw.hasValue ? Otherwise(cell) : Flat(cell);
}

struct FieldRule {
    std::string_view ids;
    Source source;
    TextRule text;
    ColorRule color = Flat;
    TextRule suffix = NoSuffix;

    // False when the rule does not apply.
    bool WriteText(Cell& cell) const {
        if (!source.load(cell))
            return false;
        text(cell);
        // Most rules have none.
        if (suffix != NoSuffix)
            suffix(cell);
        return true;
    }

    void Apply(Cell& cell) const {
        if (WriteText(cell))
            cell.color = color(cell);
    }
};

} // namespace plinth::fields
