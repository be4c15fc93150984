/*
 * Turns raw field values into words, dates and coded terms. Most rules read the cell's raw text or
 * number, look it up in a constant table or a named list, and replace the cell's text; where the
 * lookup finds nothing, the text set before usually stays. Some rules need a second field of the
 * same commodity and fetch it into the cell's scratch record, which they share, so each fetch
 * there replaces the one before.
 */
#include "fieldfmt/text_rules.h"

#include "fieldfmt/code_names.h"

#include <cmath>
#include <span>

namespace plinth::fields {
namespace {

// Codes of IDS_STATUS_NAMES.
constexpr long kStatusCallable = 0;
constexpr long kStatusHalted = 1;
// No status letter has this code: it names a status in which none was recognised.
constexpr long kStatusNormal = 22;

// Each of the first four characters of a status has an alphabet of its own.
struct StatusLetter {
    // Counted from zero. The position matters as much as the letter: A is code 4 at position 1 but
    // 16 at position 3.
    size_t position;
    wchar_t letter;
    long code;
};

// clang-format off
constexpr StatusLetter kStatusLetters[] = {
    {0, L'Y', kStatusCallable}, {0, L'H', kStatusHalted},
    {1, L'C', 2}, {1, L'S', 3}, {1, L'A', 4},
    {2, L'N', 5}, {2, L'M', 6}, {2, L'J', 7}, {2, L'>', 8}, {2, L'{', 9}, {2, L'}', 10},
    {2, L'I', 11}, {2, L'(', 12}, {2, L')', 13}, {2, L'<', 14}, {2, L'V', 15},
    {3, L'A', 16}, {3, L'C', 17}, {3, L'O', 18}, {3, L'F', 19}, {3, L'L', 20}, {3, L'E', 21},
};
// clang-format on

struct Term {
    // A character or a number, depending on the table; L'A' is held as 65.
    int code;
    std::wstring_view text;
};

constexpr int kBullBearContract = 3;

constexpr Term kListingKinds[] = {{L'C', L"中国存托凭证"}, {L'A', L"创新股票"}};
constexpr Term kTradingPhases[] = {{L'A', L"盘后集中撮合时段"}, {L'B', L"休市时段"},
                                   {L'C', L"集合竞价时段"},     {L'D', L"闭市时段"},
                                   {L'E', L"闭市时段"},         {L'F', L"盘后交易停牌"},
                                   {L'H', L"盘后连续交易时段"}, {L'I', L"盘后启动（开市前）时段"},
                                   {L'P', L"产品停牌"},         {L'S', L"启动（开市前）时段"},
                                   {L'T', L"连续交易时段"},     {L'U', L"收盘集合竞价时段"}};
constexpr Term kOpenCloseKinds[] = {{0, L"多换"}, {1, L"多开"}, {2, L"多平"},  {3, L"换手"},
                                    {4, L"开仓"}, {5, L"空换"}, {6, L"空开"},  {7, L"空平"},
                                    {8, L"平仓"}, {9, L"双开"}, {10, L"双平"}, {11, L"未知"}};
constexpr Term kBondKinds[] = {{0, L"附息债券"}, {1, L"贴现债券"}, {2, L"到期一次还本付息债券"}};
constexpr Term kWarrantKinds[] = {{0, L"认购"}, {1, L"认沽"}, {2, L"牛证"}, {3, L"熊证"}};
constexpr Term kWarrantStyles[] = {{0, L"百慕大权证"}, {1, L"美式权证"}, {2, L"欧式权证"}, {3, L"地区性权证"},
                                   {4, L"特种权证"},   {5, L"不设余额"}, {6, L"设有余额"}};
constexpr Term kDeliveries[] = {{1, L"实物"}, {2, L"现金"}};
constexpr Term kLimitKinds[] = {{1, L"标准"}, {2, L"非标准"}, {kBullBearContract, L"牛熊证"}};

// A code without a term leaves the text alone.
void WriteTerm(Cell& cell, std::span<const Term> terms, double code) {
    // The code is compared unrounded, so neither 1.5 nor NaN finds a term.
    const auto term = std::ranges::find_if(terms, [=](const Term& candidate) { return candidate.code == code; });
    if (term != terms.end())
        cell.text.Set(term->text);
}

void WriteName(Cell& cell, UINT listId, long code) {
    if (const auto name = FindName(listId, code))
        cell.text.Set(*name);
}

// Without a value when the dictionary fails; that is not told apart.
const tagFieldRawValue& LimitKindOf(const Cell& cell) {
    // The result refers to the scratch record and holds only until the next fetch into it.
    FetchValue(cell.key, kFieldLimitKind, cell.scratch);
    return cell.scratch;
}

bool ShowsCallable(const Cell& cell) {
    return cell.InDetail() && cell.key.market == MARKET_HONGKONG;
}

void AppendIfCallable(Cell& cell, const tagFieldRawValue& limitKind) {
    if (ShowsCallable(cell) && limitKind.hasValue && Rounded<int>(limitKind.value) == kBullBearContract)
        cell.text.Append(NameOf(IDS_STATUS_NAMES, kStatusCallable));
}

wchar_t Initial(const Cell& cell) {
    // An empty text yields its terminator, 0, which the tables keyed by characters do not list.
    return cell.raw.text[0];
}

} // namespace

bool LoadLabel(Cell& cell) {
    return FetchValue(cell.key, kFieldLabelColor, cell.scratch);
}

bool LoadColoredLabel(Cell& cell) {
    const tagFieldRawValue& color = cell.scratch;
    if (!FetchValue(cell.key, kFieldLabelColor, cell.scratch))
        return false;
    // An answer without a colour still counts as loaded; the cell then keeps the colour it had.
    if (color.hasValue)
        cell.color = Rounded<COLORREF>(color.value);
    return true;
}

void AsDelivered(Cell& cell) {
    cell.text.Set(cell.RawText());
}

void UnlessEmpty(Cell& cell) {
    if (!cell.RawText().empty())
        AsDelivered(cell);
}

void Industry(Cell& cell) {
    if (FetchField(cell.key, kFieldIndustry, cell.scratch))
        cell.text.Set(util::FieldText(cell.scratch.text));
}

void MarketName(Cell& cell) {
    // The name comes from the commodity's key, not from the field's value.
    if (cell.key.market <= MARKET_HONGKONG)
        WriteName(cell, IDS_MARKET_NAMES, cell.key.market);
}

void Status(Cell& cell) {
    const std::wstring_view letters = cell.RawText();
    // Cleared first, because the tests for an empty text below decide about the slash and the
    // normal status.
    cell.text.Set(L"");
    // Walking the table puts the names in order of position: "YS>" gives the names of codes 0, 3
    // and 8 with slashes between them. A letter that is not listed adds nothing.
    for (const auto& [position, letter, code] : kStatusLetters) {
        // The length is tested first, since a status may be shorter than four characters.
        if (position >= letters.size() || letters[position] != letter)
            continue;
        if (!cell.text.View().empty())
            cell.text.Append(L"/");
        cell.text.Append(NameOf(IDS_STATUS_NAMES, code));
    }
    if (cell.InDetail() && cell.text.View().empty())
        WriteName(cell, IDS_STATUS_NAMES, kStatusNormal);
}

void ListingKind(Cell& cell) {
    WriteTerm(cell, kListingKinds, Initial(cell));
}

void Profitability(Cell& cell) {
    // Any first character other than 0, or none at all, gives the second wording; VotingRights
    // works the same way.
    cell.text.Set(Initial(cell) == L'0' ? L"已盈利" : L"尚未盈利");
}

void VotingRights(Cell& cell) {
    cell.text.Set(Initial(cell) == L'0' ? L"无差异" : L"存在差异");
}

void TradingPhase(Cell& cell) {
    WriteTerm(cell, kTradingPhases, Initial(cell));
}

void OpenCloseKind(Cell& cell) {
    // Rounded first, unlike the other numeric codes, which must match exactly.
    WriteTerm(cell, kOpenCloseKinds, Rounded<int>(cell.Value()));
}

void BondKind(Cell& cell) {
    WriteTerm(cell, kBondKinds, cell.Value());
}

void WarrantKind(Cell& cell) {
    // Set beforehand as the answer for unknown codes: 2 replaces it with 牛证, while 7 leaves it.
    cell.text.Set(L"其它");
    WriteTerm(cell, kWarrantKinds, cell.Value());
}

void WarrantStyle(Cell& cell) {
    WriteTerm(cell, kWarrantStyles, cell.Value());
}

void Delivery(Cell& cell) {
    WriteTerm(cell, kDeliveries, cell.Value());
}

void LimitKind(Cell& cell) {
    WriteTerm(cell, kLimitKinds, cell.Value());
}

void PlusOrMinusOne(Cell& cell) {
    if (std::isnan(cell.Value()))
        return cell.text.SetNaN();
    // Zero counts as minus.
    cell.text.Set(cell.Value() > 0 ? L"1" : L"-1");
}

void Date(Cell& cell) {
    if (std::isnan(cell.Value()))
        return cell.text.SetNaN();
    // 20240105 splits into 2024, 1 and 5 and reads 2024-01-05. The parts are not checked against a
    // calendar. NaN is dealt with before this, as it has no integer form.
    const auto yyyymmdd = Rounded<DWORD>(cell.Value());
    cell.text.Set(NumberText::Integer(yyyymmdd / 10000, 4));
    for (const DWORD monthOrDay : {yyyymmdd / 100 % 100, yyyymmdd % 100}) {
        cell.text.Append(L"-");
        cell.text.Append(NumberText::Integer(monthOrDay, 2));
    }
}

void DaysLeft(Cell& cell) {
    // A negative count shows the halted status instead of a number, without asking for the limit
    // kind.
    if (cell.Value() < 0) {
        WriteName(cell, IDS_STATUS_NAMES, kStatusHalted);
        return;
    }
    // Asked for every such cell, though only a contract in detail shows it: hosts see the call.
    const tagFieldRawValue& limitKind = LimitKindOf(cell);
    // The number goes in before the suffix, which is appended to it. Nothing may fetch into the
    // scratch record in between, as limitKind refers to it.
    cell.text.SetFixed(cell.Value(), 0);
    AppendIfCallable(cell, limitKind);
}

void IfCallable(Cell& cell) {
    // AppendIfCallable tests this again; testing it here spares other cells the fetch.
    if (ShowsCallable(cell))
        AppendIfCallable(cell, LimitKindOf(cell));
}

} // namespace plinth::fields
