/*
 * Formats the signal fields from one table that gives ranges of field IDs a kind of value, a text
 * rule and a colour rule. FormatSignalField looks up the cell's ID in an index built from that
 * table at compile time and applies the rule it finds. The functions ahead of the table are text
 * and colour rules that it names beside the shared ones.
 */
#include "fieldfmt/signal_fields.h"

#include "fieldfmt/field_index.h"
#include "fieldfmt/number_rules.h"
#include "fieldfmt/text_rules.h"

#include <cmath>

namespace plinth::fields {
namespace {

// Other markets have no such signal.
template <TextRule Mainland, TextRule HongKong>
void ByMarket(Cell& cell) {
    // Fields 1648-1663, for example, are percentages in Shanghai and Shenzhen but per mille in
    // Hong Kong; for another market the text stays as it was.
    if (cell.key.market == MARKET_SHANGHAI || cell.key.market == MARKET_SHENZHEN)
        Mainland(cell);
    else if (cell.key.market == MARKET_HONGKONG)
        HongKong(cell);
}

void Percentage(Cell& cell) {
    Fixed<2>(cell);
    Percent(cell);
}

void PerMille(Cell& cell) {
    Fixed<2>(cell);
    // Appended, so the number has to be in the text first.
    cell.text.Append(L"‰");
}

COLORREF ByStrength(const Cell& cell) {
    struct Band {
        double above;
        COLORREF positive;
        COLORREF negative;
    };
    static constexpr Band kBands[] = {
        {70, 0xFF00FF, 0xFFFF00}, {40, 0x0000FF, 0x00FF00}, {20, 0x0000B4, 0x00B400}, {0, 0x00005A, 0x005A00}};
    constexpr COLORREF kNoStrength = 0x323232;

    const double strength = cell.Value();
    // The first band passed wins, so the limits must run downwards. They are exclusive: 70 takes
    // the colours of the 40 band. A strength of -45 gives 0x00FF00, green; a COLORREF keeps red in
    // its lowest byte. NaN passes no limit and, like a value near zero, ends up grey.
    for (const Band& band : kBands) {
        if (std::fabs(strength) > band.above && !IsSmallFloat(strength))
            return strength > 0 ? band.positive : band.negative;
    }
    return kNoStrength;
}

// Bad news wins when the text holds both.
COLORREF ByWording(const Cell& cell, std::wstring_view down, std::wstring_view up) {
    const auto mentions = [&](std::wstring_view words) {
        return cell.RawText().find(words) != std::wstring_view::npos;
    };
    if (mentions(down))
        return Configured<COLORID_DOWN>(cell);
    return mentions(up) ? Configured<COLORID_UP>(cell) : Flat(cell);
}

COLORREF ByTurn(const Cell& cell) {
    return ByWording(cell, L"转弱", L"转强");
}

COLORREF ByUnusualMove(const Cell& cell) {
    return ByWording(cell, L"空头异动", L"多头异动");
}

// clang-format off
constexpr FieldRule kRules[] = {
    {"1613",                  kNumber, Fixed<2>,                       ByStrength},
    {"1614",                  kNumber, ByMarket<Fixed<1>, Fixed<0>>,   Flat},
    {"1615",                  kNumber, Percentage,                     ByDirection},
    {"1616, 1617",            kNumber, Fixed<2>,                       ByDirection},
    {"1618-1621",             kNumber, Fixed<3>,                       ByDirection},
    {"1622, 1623",            kNumber, Fixed<0>,                       Flat},
    {"1624-1626, 1629",       kNumber, ByMarket<Fixed<2>, Fixed<0>>,   Flat},
    {"1628, 1630, 1639-1641", kNumber, Fixed<2>,                       Flat},
    {"1631-1636, 1644-1647",  kNumber, Percentage,                     Flat},
    {"1642",                  kText,   AsDelivered,                    ByTurn},
    {"1643",                  kText,   AsDelivered,                    ByUnusualMove},
    {"1648-1663",             kNumber, ByMarket<Percentage, PerMille>, ByDirection},
};
// clang-format on

constexpr FieldIndex kIndex(kRules);

} // namespace

void FormatSignalField(Cell& cell) {
    // No rule names 1627, 1637 or 1638, though they lie within the table's span.
    if (const FieldRule* rule = kIndex.Find(cell.id))
        rule->Apply(cell);
}

} // namespace plinth::fields
