/*
 * Drives the field formatting table over commodities invented by each test and pins exact
 * outcomes: return codes, cell texts, cell colours, and the fetches and colour reads behind them.
 * A test lists a commodity, sets raw fields on it, asks for cells and compares them. Listed
 * commodities stay live, so a value set early in a test still counts in later checks unless it is
 * set again. Tests that swap the colour reader have to put it back, because the reader belongs to
 * the shared host configuration.
 */
#include "field_fixture.h"

#include "fieldfmt/code_names.h"
#include "fieldfmt/colors.h"
#include "fieldfmt/volume_texts.h"

namespace test {
namespace {

class Probe : public FieldTest {
protected:
    // Returns the whole cell, so that text and colour can be checked from one call. Ask fills the
    // cell with kUntouched first, so a cell that is never written cannot pass for a blank one.
    tagFieldShowValue One(host::Commodity& c, WORD id, BYTE option = FIELDOPT_PLAIN) {
        Row row = Ask({id}, option);
        EXPECT_EQ(table.GetFieldTexts(&c.key, 1, row.data(), 1, nullptr), OBJR_OK);
        return row[0];
    }
    // Copies the text into a string, because the cell that One returns is gone once this statement
    // ends.
    std::wstring T(host::Commodity& c, WORD id, BYTE option = FIELDOPT_PLAIN) {
        return std::wstring(util::FieldText(One(c, id, option).text));
    }
};

// A missing data module is reported as -1 ahead of any argument error, even where the key is null
// or the count too high.
TEST_F(Probe, InitBeforeArgs) {
    const auto key = List().key;
    Row row = Ask({1});
    sample.Withdraw(MODID_DATA);
    EXPECT_EQ(table.GetFieldTexts(&key, 0, row.data(), 1, nullptr), -1);
    EXPECT_EQ(table.GetFieldTexts(nullptr, 1, row.data(), 201, nullptr), -1);
    EXPECT_EQ(table.GetStatFieldTexts(3, &key, 0, row.data(), 1, 0, nullptr), -1);
    EXPECT_EQ(table.GetFieldNames(&key, 0, nullptr, 0), -1);
    wchar_t text[10] = L"x";
    EXPECT_EQ(table.FormatAmount(&key, 1, nullptr, 0), -1);
    // The arguments here are valid, so the -1 comes from the withdrawn module alone.
    EXPECT_EQ(table.FormatVolume(&key, 1, text, 10), -1);
    sample.Restore(MODID_DATA);
    // The same bad arguments now get their own codes. A null key (-7) is found before a count of
    // 201 (-8), and both before a cell is touched, since row holds one cell only.
    EXPECT_EQ(table.GetFieldTexts(nullptr, 1, row.data(), 201, nullptr), -7);
    EXPECT_EQ(table.GetStatFieldTexts(3, &key, 1, row.data(), 201, 0, nullptr), -8);
    EXPECT_EQ(table.GetStatFieldTexts(3, nullptr, 1, row.data(), 201, 0, nullptr), -7);
}

// Fetch results below 1 come back as they are and leave the record unmarked. A result of 2 counts
// as success, but is returned as 1.
TEST_F(Probe, FieldValuesResultUnchanged) {
    const auto key = List().key;
    tagFieldRawValue rec{.id = 87};
    for (int answer : {0, -5, 2}) {
        sample.Replace<&_IDataInterface::GetFieldRecords>([answer](auto...) { return answer; });
        rec.isText = 0;
        EXPECT_EQ(table.GetFieldValues(&key, 1, &rec, 1), answer < 1 ? answer : 1) << answer;
        EXPECT_EQ(rec.isText, answer < 1 ? 0 : 1) << answer;
    }
}

// Unlike GetFieldValues, GetFieldTexts hands a fetch result of 2 back unchanged.
TEST_F(Probe, FieldTextsDictionaryResultUnchanged) {
    host::Commodity& c = List();
    Row row = Ask({2});
    sample.Replace<&_IDataInterface::GetFieldRecords>([](auto...) { return 2; });
    EXPECT_EQ(table.GetFieldTexts(&c.key, 1, row.data(), 1, nullptr), 2);
    sample.Replace<&_IDataInterface::GetFieldRecords>([](auto...) { return -4; });
    EXPECT_EQ(table.GetFieldTexts(&c.key, 1, row.data(), 1, nullptr), -4);
}

// GetColor is a plain function pointer, so its replacement cannot capture anything and keeps its
// state in globals. g_original has to be set before Counting is installed, because Counting calls
// through it.
std::vector<DWORD> g_ids;
std::vector<std::wstring> g_names;
long (*g_original)(DWORD, COLORREF*, COLORREF, const wchar_t*);
long Counting(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* name) {
    g_ids.push_back(id);
    // A null page name is noted as "(null)", which keeps it apart from an empty one.
    g_names.push_back(name ? name : L"(null)");
    return g_original(id, color, fallback, name);
}

TEST_F(Probe, ColourCacheAsks) {
    _IColorFuncs& colors = *host::SampleHost::Config().pColor;
    g_original = colors.GetColor;
    colors.GetColor = Counting;
    auto& ids = g_ids;
    auto& names = g_names;
    EXPECT_EQ(table.GetFieldNames(nullptr, 0, nullptr, 0), 1);
    table.ClearColorCache();
    // The first request after clearing loads all six configured colours at once, starting with 21.
    // The empty page name reaches the configuration as null.
    EXPECT_EQ(plinth::fields::GetFieldColor(21, L""), kFlat);
    EXPECT_EQ(ids, (std::vector<DWORD>{21, 20, 22, 30, 31, 509}));
    EXPECT_EQ(names[0], L"(null)");
    ids.clear();
    // 25 is not a configured colour, so the answer is 0. Each such miss reads all six colours
    // again, hence 6 and then 12 reads.
    EXPECT_EQ(plinth::fields::GetFieldColor(25, nullptr), 0u);
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(plinth::fields::GetFieldColor(25, nullptr), 0u);
    EXPECT_EQ(ids.size(), 12u);
    // The page name "NULL" shares the colours already loaded for no page, so the count stays at
    // 12.
    EXPECT_EQ(plinth::fields::GetFieldColor(20, L"NULL"), kUp);
    EXPECT_EQ(ids.size(), 12u);
    // A page name not seen before brings a load of its own, under that name.
    EXPECT_EQ(plinth::fields::GetFieldColor(22, L"pg"), kDown);
    EXPECT_EQ(ids.size(), 18u);
    EXPECT_EQ(names.back(), L"pg");
    colors.GetColor = g_original;
}

// Decimals, rounding and scaling of plain number fields, with values chosen at the edges.
TEST_F(Probe, Numbers) {
    host::Commodity& c = List();
    auto set = [&](WORD id, double v, signed char d = 0) { c.Set(id, v, d); };
    set(1304, -7.9);
    EXPECT_EQ(T(c, 1304), L"-7.90000000");
    host::Commodity& m54 = List(54);
    m54.Set(1304, -7.9);
    // Market 54 drops the fraction toward zero: -7.9 gives -7, not -8.
    EXPECT_EQ(T(m54, 1304), L"-7");
    set(1045, 3e9);
    // 3e9 is whole but beyond a 32-bit int, and keeps its four decimals. 2.000001 is close enough
    // to a whole number to lose them.
    EXPECT_EQ(T(c, 1045), L"3000000000.0000");
    set(1045, 2.000001);
    EXPECT_EQ(T(c, 1045), L"2");
    set(1045, -2.5);
    EXPECT_EQ(T(c, 1045), L"-2.5000");
    set(1049, 1.5);
    c.fields[1049].value = 1.5;
    EXPECT_EQ(T(c, 1049), L"1.500%");
    set(41, -3);
    set(2, 1.25);
    // Field 41 sets the decimals of field 2. The negative count -3 gives six decimals, while
    // 2.4999 works as 2.
    EXPECT_EQ(T(c, 2), L"1.250000");
    set(41, 2.4999);
    EXPECT_EQ(T(c, 2), L"1.25");
    set(41, 2);
    set(187, -1e150);
    // Written out, -1e150 needs more than 150 digits; the cell comes back blank rather than cut
    // short.
    EXPECT_EQ(T(c, 187), L"");
    set(16, 12.5);
    // Halves round away from zero; rounding to even would give 12.
    EXPECT_EQ(T(c, 16), L"13");
    set(1311, -10, -1);
    // The detail option appends a label after the percentage, so only the first seven characters
    // are compared.
    EXPECT_EQ(T(c, 1311, FIELDOPT_DETAIL).substr(0, 7), L"-10.00%");
    set(1300, 25000);
    // Shown in units of ten thousand: 25000 / 10000 = 2.5, which rounds to 3.
    tagFieldShowValue s = One(c, 1300);
    EXPECT_EQ(COLORREF{s.color}, 0xFCFC54u);
    EXPECT_EQ(std::wstring(util::FieldText(s.text)), L"3");
    set(1010, 1.23456);
    // The same field gets four decimals for kind 3 and two for the default kind.
    host::Commodity& fund = List(MARKET_SHANGHAI, 3);
    fund.Set(1010, 1.23456);
    EXPECT_EQ(T(fund, 1010), L"1.2346");
    EXPECT_EQ(T(c, 1010), L"1.23");
    set(11, 0.5, 0);
    EXPECT_EQ(T(c, 11), L"0.50");
    set(268, 0.1234);
    EXPECT_EQ(T(c, 268), L"12.34%");
    set(1052, 2.5, 1);
    EXPECT_EQ(T(c, 1052), L"3");
}

TEST_F(Probe, NoValuePlaceholders) {
    host::Commodity& c = List();
    for (WORD id : {2, 11, 91, 1045, 1304, 1311, 189, 22, 1620, 1613, 7, 170, 263})
        EXPECT_EQ(T(c, id), L"----") << id;
    // Two fields have no dashes when unset: 1700 shows -1, and 1049 is formatted as a zero.
    EXPECT_EQ(T(c, 1700), L"-1");
    EXPECT_EQ(T(c, 1049), L"0.000%");
}

// Hong Kong volumes are shortened with K, M and B and ignore the trading unit of 100 that List
// sets. Shanghai volumes are divided by it first and then shortened with 万.
TEST_F(Probe, Volumes) {
    host::Commodity& hk = List(MARKET_HONGKONG);
    hk.Set(170, 1234567, 1);
    EXPECT_EQ(T(hk, 170), L"+1.23M");
    hk.Set(170, 9999, 1);
    EXPECT_EQ(T(hk, 170), L"+9999");
    // The negative amount stays written out in full, though 12345 below is shortened.
    hk.Set(170, -50000, -1);
    EXPECT_EQ(T(hk, 170), L"-50000");
    hk.Set(170, 2.5e9, 1);
    EXPECT_EQ(T(hk, 170), L"+2.5B");
    hk.Set(170, 12345, 1);
    EXPECT_EQ(T(hk, 170), L"+12.3K");
    host::Commodity& sh = List();
    // 12350 / 100 = 123.5, which rounds to 124.
    sh.Set(170, 12350, 1);
    EXPECT_EQ(T(sh, 170), L"+124");
    // Field 16 is the divisor. Zero leaves the volume undivided.
    sh.Set(16, 0);
    EXPECT_EQ(T(sh, 170), L"+12350");
    host::Commodity& s2 = List();
    s2.Set(30, 0);
    EXPECT_EQ(T(s2, 30), L"0");
    // A zero in field 7 counts as no value, while field 30 shows it as 0. The dashes still carry
    // the volume colour.
    s2.Set(7, 0);
    tagFieldShowValue v = One(s2, 7);
    EXPECT_EQ(std::wstring(util::FieldText(v.text)), L"----");
    EXPECT_EQ(COLORREF{v.color}, kVolume);
    s2.Set(30, -500, -1);
    v = One(s2, 30);
    EXPECT_EQ(std::wstring(util::FieldText(v.text)), L"-5");
    EXPECT_EQ(COLORREF{v.color}, kDown);
    // 123456789 / 100 is about 1234568 lots, which is 123万 without decimals.
    s2.Set(263, 1.23456789e8);
    EXPECT_EQ(T(s2, 263), L"123万");
    s2.Set(84, 1234.5);
    EXPECT_EQ(T(s2, 84), L"1235");
    // 12345678 / 100 = 123456.78, shown as 12.35万.
    s2.Set(7, 12345678);
    EXPECT_EQ(T(s2, 7), L"12.35万");
    s2.Set(121, 1.5e9);
    EXPECT_EQ(T(s2, 121), L"1500万");
    host::Commodity& h2 = List(MARKET_HONGKONG);
    h2.Set(121, 12345);
    EXPECT_EQ(T(h2, 121), L"12.3K");
    h2.Set(8, 2e9);
    EXPECT_EQ(T(h2, 8), L"2.000B");
    h2.Set(7, 5e6);
    EXPECT_EQ(T(h2, 7), L"5000000");
    // Kind 0x41 is not divided by the trading unit, even in Shanghai.
    host::Commodity& opt = List(MARKET_SHANGHAI, 0x41);
    opt.Set(7, 12345);
    EXPECT_EQ(T(opt, 7), L"12345");
}

TEST_F(Probe, FormatVolumeAmountEdges) {
    const auto sh = List().key;
    const auto hk = List(MARKET_HONGKONG).key;
    wchar_t text[20];
    wcscpy(text, L"abc");
    // 3e20 is too large and fails. The four dashes need five characters with the terminator, so a
    // buffer of 4 is emptied instead. The earlier "abc" proves that the call wrote to it.
    EXPECT_EQ(table.FormatAmount(&sh, 3e20, text, 4), -1);
    EXPECT_STREQ(text, L"");
    wcscpy(text, L"abc");
    EXPECT_EQ(table.FormatAmount(&sh, 3e20, text, 5), -1);
    EXPECT_STREQ(text, L"----");
    wcscpy(text, L"abc");
    EXPECT_EQ(table.FormatAmount(&sh, 1e20, text, 20), 1);
    // A negative amount also shows dashes, yet the call reports success.
    EXPECT_EQ(table.FormatAmount(&hk, -5, text, 20), 1);
    EXPECT_STREQ(text, L"----");
    EXPECT_EQ(table.FormatAmount(&hk, 9999999, text, 20), 1);
    EXPECT_STREQ(text, L"9999999");
    // Shanghai amounts are in units of ten thousand: 123456789 / 10000 = 12345.68, rounded to
    // 12346.
    EXPECT_EQ(table.FormatAmount(&sh, 123456789, text, 20), 1);
    EXPECT_STREQ(text, L"12346");
    // 12250 / 100 = 122.5 rounds to 123, which with its terminator fills the four characters
    // exactly.
    EXPECT_EQ(table.FormatVolume(&sh, 12250, text, 4), 1);
    EXPECT_STREQ(text, L"123");
    EXPECT_EQ(table.FormatVolume(&sh, 12250, nullptr, 4), -1);
    EXPECT_EQ(table.FormatVolume(&hk, 2e9, text, 20), 1);
    EXPECT_STREQ(text, L"2.000B");
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 0, 1), 0);
    EXPECT_EQ(plinth::fields::FormatBigNumber(nullptr, 5, 1), 0);
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 20, 99999.5), 1);
    EXPECT_STREQ(text, L"99999.500");
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 20, -2.5e8), 1);
    EXPECT_STREQ(text, L"-2.50亿");
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 20, 2e12), 1);
    EXPECT_STREQ(text, L"20000.0亿");
    // A length of 1 has room for the terminator only. The call still succeeds, with an empty text.
    EXPECT_EQ(plinth::fields::FormatBigNumber(text, 1, 2e12), 1);
    EXPECT_STREQ(text, L"");
    EXPECT_EQ(plinth::fields::FormatVolumeUnit(1, nullptr), -1);
    // No length is passed here, so the caller has to provide enough room.
    EXPECT_EQ(plinth::fields::FormatVolumeUnit(5, text), 1);
    EXPECT_STREQ(text, L"5.00");
}

TEST_F(Probe, Texts) {
    host::Commodity& c = List();
    c.SetText(272, L"ABCDEFGHIJ");
    EXPECT_EQ(T(c, 272), L"ABCDEFG");
    // Empty texts differ by field: 184 stays empty, 185 turns into dashes, and 182 below gets a
    // label of its own.
    c.SetText(184, L"");
    EXPECT_EQ(T(c, 184), L"");
    c.SetText(185, L"");
    EXPECT_EQ(T(c, 185), L"----");
    // The trailing x does not stop the code C from being recognised.
    c.SetText(181, L"Cx");
    EXPECT_EQ(T(c, 181), L"中国存托凭证");
    c.SetText(182, L"");
    EXPECT_EQ(T(c, 182), L"尚未盈利");
    c.SetText(265, L"D");
    EXPECT_EQ(T(c, 265), L"闭市时段");
    c.SetText(265, L"");
    EXPECT_EQ(T(c, 265), L"----");
    // Fractions go to the nearest code, so 10.6 and 11.4999 share the label of 11. At the lower
    // end -1.5 still has a label and -1.6 has none.
    for (auto [v, t] : std::initializer_list<std::pair<double, const wchar_t*>>{
             {-1.5, L"多换"}, {-1.6, L"----"}, {11.4999, L"未知"}, {10.6, L"未知"}, {0.499, L"多换"}}) {
        c.Set(208, v);
        EXPECT_EQ(T(c, 208), t) << v;
    }
    c.Set(1213, 2.0);
    EXPECT_EQ(T(c, 1213), L"到期一次还本付息债券");
    // Unlike field 208, this one does not round: 1.5 matches no code.
    c.Set(1213, 1.5);
    EXPECT_EQ(T(c, 1213), L"----");
    c.Set(1302, 7);
    EXPECT_EQ(T(c, 1302), L"其它");
    c.Set(1303, 6);
    EXPECT_EQ(T(c, 1303), L"设有余额");
    c.Set(1002, 20240305);
    tagFieldShowValue d = One(c, 1002);
    EXPECT_EQ(std::wstring(util::FieldText(d.text)), L"2024-03-05");
    EXPECT_EQ(COLORREF{d.color}, 0xFCFC54u);
    EXPECT_EQ(COLORREF{One(c, 1002, FIELDOPT_DETAIL).color}, kFlat);
    // The number is rounded before it is split into year, month and day, so 20240304.6 becomes the
    // 5th.
    c.Set(1002, 20240304.6);
    EXPECT_EQ(T(c, 1002), L"2024-03-05");
    c.Set(1320, 5);
    EXPECT_EQ(T(c, 1320, FIELDOPT_DETAIL), L"5");
    // Any small fraction above zero will do here: 0.001 shows as 1, not as 0.
    c.Set(1700, 0.001);
    EXPECT_EQ(T(c, 1700), L"1");
    host::Commodity& m5 = List(5);
    EXPECT_EQ(T(m5, 1211), L"----");
    c.SetText(88, L"");
    EXPECT_EQ(T(c, 88), L"");
    // 95 characters survive whole, while field 272 above is cut to seven.
    c.SetText(1, std::wstring(95, L'n'));
    EXPECT_EQ(T(c, 1).size(), 95u);
}

TEST_F(Probe, Signals) {
    host::Commodity& c = List();
    // COLORREF keeps red in the low byte, so positive values run from dark red to magenta and
    // negative ones from dark green to cyan. Each limit belongs to the weaker step: 20 is still
    // the darkest red, 20.01 the next.
    for (auto [v, col] : std::initializer_list<std::pair<double, COLORREF>>{
             {20, 0x00005A}, {20.01, 0x0000B4}, {-20, 0x005A00}, {-70.5, 0xFFFF00}, {0, 0x323232},
             {70, 0x0000FF}, {70.01, 0xFF00FF}, {-40, 0x00B400}, {-40.01, 0x00FF00}}) {
        c.Set(1613, v);
        EXPECT_EQ(COLORREF{One(c, 1613).color}, col) << v;
    }
    // In market 5 both fields show dashes, but 1650 keeps the colour of its direction and 1614
    // goes flat.
    host::Commodity& m5 = List(5);
    m5.Set(1650, 1.5, 1);
    tagFieldShowValue s = One(m5, 1650);
    EXPECT_EQ(std::wstring(util::FieldText(s.text)), L"----");
    EXPECT_EQ(COLORREF{s.color}, kUp);
    m5.Set(1614, 1.5, 1);
    s = One(m5, 1614);
    EXPECT_EQ(std::wstring(util::FieldText(s.text)), L"----");
    EXPECT_EQ(COLORREF{s.color}, kFlat);
    host::Commodity& hk = List(MARKET_HONGKONG);
    hk.Set(1650, 1.5, -1);
    s = One(hk, 1650);
    EXPECT_EQ(std::wstring(util::FieldText(s.text)), L"1.50‰");
    EXPECT_EQ(COLORREF{s.color}, kDown);
    hk.Set(1614, 2.5);
    EXPECT_EQ(T(hk, 1614), L"3");
    // The text holds both a strengthening and a weakening word; the down colour wins.
    c.SetText(1642, L"xx转强yy转弱");
    EXPECT_EQ(COLORREF{One(c, 1642).color}, kDown);
    c.SetText(1643, L"多头异动");
    EXPECT_EQ(COLORREF{One(c, 1643).color}, kUp);
    c.Set(1610, 1);
    EXPECT_EQ(T(c, 1610), L"----");
    c.Set(1622, 2.5, 1);
    EXPECT_EQ(COLORREF{One(c, 1622).color}, kFlat);
}

TEST_F(Probe, StatRow) {
    for (double v : {5.0, 6.0}) {
        host::Commodity& c = List();
        c.Set(1213, v);
        c.Set(1316, v);
        c.Set(91, v);
        c.Set(7, v * 100000);
        c.Set(2, 12.3456);
    }
    // Coded and text fields have no sum and come back blank, even 1213 and 1316, which hold
    // numbers. Field 7 adds up to 1100000 / 100 = 11000, and field 2 to 24.6912, shown with three
    // decimals.
    Row row = Ask({1213, 1316, 1302, 92, 7, 2, 88});
    EXPECT_EQ(table.GetStatFieldTexts(STATMODE_SUM, keys.data(), 2, row.data(), 7, 0, nullptr), 1);
    EXPECT_EQ(TextsOf(row), (Texts{L"", L"", L"", L"0", L"11000", L"24.691", L""}));
    row = Ask({2});
    EXPECT_EQ(table.GetStatFieldTexts(STATMODE_MAX, keys.data(), 2, row.data(), 1, 0, nullptr), 1);
    EXPECT_EQ(TextsOf(row), (Texts{L"12.346"}));
}

// Ranks five values by percentage. Mode 64 counts down from the largest: 0 picks 5, 50 picks 3 and
// 100 picks 1. Mode 128 picks 2 at 50 and 1 at 0.
TEST_F(Probe, StatRanks) {
    for (double v : {1, 2, 3, 4, 5})
        List().Set(13, v);
    auto rank = [&](int mode, DWORD p) {
        Row row = Ask({13});
        EXPECT_EQ(table.GetStatFieldTexts(mode, keys.data(), 5, row.data(), 1, p, nullptr), 1);
        return TextsOf(row)[0];
    };
    EXPECT_EQ(rank(64, 50), L"3.00");
    EXPECT_EQ(rank(128, 50), L"2.00");
    EXPECT_EQ(rank(64, 100), L"1.00");
    EXPECT_EQ(rank(128, 0), L"1.00");
    EXPECT_EQ(rank(64, 0), L"5.00");
}

TEST_F(Probe, StatFetches) {
    List().Set(7, 500);
    List(MARKET_SHENZHEN).Set(8, 700);
    const std::vector<WORD>& asked = WatchFetches();
    std::vector<WORD> counts;
    sample.Spy<&_IDataInterface::GetFieldRecords>([&](auto*, WORD, auto*, WORD n) { counts.push_back(n); });
    const size_t checks = sample.CallsTo("CheckCommodity");
    Row row = Ask({2, 10, 7, 8});
    EXPECT_EQ(table.GetStatFieldTexts(STATMODE_SUM, keys.data(), 2, row.data(), 4, 0, nullptr), 1);
    // Each commodity takes two fetches: one for the four fields asked for, then one for the
    // trading unit, field 16, alone.
    EXPECT_EQ(asked, (std::vector<WORD>{2, 16, 2, 16}));
    EXPECT_EQ(counts, (std::vector<WORD>{4, 1, 4, 1}));
    EXPECT_EQ(TextsOf(row), (Texts{L"", L"", L"5", L"7.000"}));
    EXPECT_EQ(sample.CallsTo("CheckCommodity"), checks);
    // asked refers to this same vector, so clearing it resets both.
    fetched.clear();
    counts.clear();
    row = Ask({2, 10, 7, 8});
    EXPECT_EQ(table.GetStatFieldTexts(STATMODE_MEAN_BY_TOTAL_SHARES, keys.data(), 2, row.data(), 4, 0, nullptr), 1);
    // The mean weighted by total shares needs one more field in the first fetch, five instead of
    // four.
    EXPECT_EQ(counts, (std::vector<WORD>{5, 1, 5, 1}));
}

TEST_F(Probe, NamesPerCommodity) {
    keys = {Key(L"SH510300"), Key(L"SH600000")};
    std::vector<tagFieldRawValue> recs(2, tagFieldRawValue{.id = 1010});
    EXPECT_EQ(table.GetFieldNames(keys.data(), 2, recs.data(), 1), 1);
    // Records lie commodity by commodity, and the name of field 1010 depends on the commodity it
    // belongs to.
    EXPECT_EQ(std::wstring(NamesView(recs[0]).name), L"单位净值");
    EXPECT_EQ(std::wstring(NamesView(recs[1]).name), L"每股净资产");
    // 400 * 200 = 80000 records, more than a WORD can count. Checking the last one shows that the
    // index does not wrap.
    keys.assign(400, Key(L"SH600000"));
    std::vector<tagFieldRawValue> many(400 * 200, tagFieldRawValue{.id = 6});
    EXPECT_EQ(table.GetFieldNames(keys.data(), 400, many.data(), 200), 1);
    EXPECT_EQ(std::wstring(NamesView(many.back()).name), L"现价");
}

TEST_F(Probe, TrendMarkColours) {
    _IColorFuncs& colors = *host::SampleHost::Config().pColor;
    g_original = colors.GetColor;
    colors.GetColor = Counting;
    g_ids.clear();
    g_names.clear();
    HDC dc = CreateCompatibleDC(nullptr);
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), 20, 20, 1, 32}};
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    SelectObject(dc, bitmap);
    YKDRAWFUNEX::DrawYkSignEx(dc, 1, 1, 5, 4, 0x123456, 0);
    YKDRAWFUNEX::DrawYkSignEx(dc, 1, 1, 5, 4, 0x123456, 0);
    // Both colours are read again for each mark drawn, without a page name; nothing is kept
    // between the two calls.
    EXPECT_EQ(g_ids, (std::vector<DWORD>{20, 22, 20, 22}));
    EXPECT_EQ(g_names, (std::vector<std::wstring>(4, L"(null)")));
    colors.GetColor = g_original;
    PatBlt(dc, 0, 0, 20, 20, BLACKNESS);
    // This 6-pixel square is smaller than the mark. The mark starts at its corner and does not
    // spill out above or to the left.
    const RECT small{5, 5, 11, 11};
    YKDRAWFUNEX::DrawYkRptRadSign(dc, &small, 0x123456, 4, SIGNPOS_HCENTER | SIGNPOS_VCENTER);
    EXPECT_EQ(GetPixel(dc, 5, 5), 0x123456u);
    EXPECT_EQ(GetPixel(dc, 4, 4), 0u);
    PatBlt(dc, 0, 0, 20, 20, BLACKNESS);
    // (3,1) and (9,7) are opposite corners of a 7-pixel square: it ends at the right edge, 3 + 7 =
    // 10, and is centred in height, (10 - 7) / 2 = 1 rounded down.
    const RECT wide{0, 0, 10, 10};
    YKDRAWFUNEX::DrawYkRptRadSign(dc, &wide, 0x123456, 4, SIGNPOS_END | SIGNPOS_VCENTER);
    EXPECT_EQ(GetPixel(dc, 3, 1), 0x123456u);
    EXPECT_EQ(GetPixel(dc, 9, 7), 0x123456u);
    YKDRAWFUNEX::GetYkSignExSize(0, 0, nullptr);
    SIZE size{9, 9};
    YKDRAWFUNEX::GetYkSignExSize(6, 4, &size);
    EXPECT_EQ(size.cx, 7);
    EXPECT_EQ(size.cy, 14);
    // Kind 5 has no width, and the 7 from the call before is overwritten.
    YKDRAWFUNEX::GetYkSignExSize(6, 5, &size);
    EXPECT_EQ(size.cx, 0);
    // The DC goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(Probe, UnitsAndOptionColours) {
    struct C { WORD id; double v; signed char d; BYTE opt; BYTE market; BYTE kind; const wchar_t* text; COLORREF color; };
    // With opt 1, units and labels are added and fixed colours such as 0x54FCFC give way to the
    // flat one. For 1311 the label follows the distance from zero: 0.4 is still at the money, -9.9
    // is out of it, and exactly 10 either way already counts as deep.
    const C cases[] = {
        {1010, 1.5, 1, 1, 0, 2, L"1.50美元", kUp},
        {1014, 1.5, 1, 1, 1, 2, L"1.5000港元/股", kUp},
        {1015, 1.5, 0, 1, 0, 0, L"1.5000元/股", kFlat},
        {1016, 1.5, 0, 1, 0, 2, L"1.50", kFlat},
        {1008, 1e5, 1, 0, 0, 0, L"10.00万", kUp},
        {1008, 1e5, 1, 1, 0, 0, L"10.00万", kFlat},
        {1304, 1.5, 0, 1, 0, 0, L"1.50000000", kFlat},
        {1304, 1.5, 0, 0, 0, 0, L"1.50000000", 0x54FCFC},
        {1334, 1.5, 0, 0, 0, 0, L"2", 0xFCFC54},
        {1334, 1.5, 0, 1, 0, 0, L"2", kFlat},
        {1305, 1.5, 0, 1, 0, 0, L"1.500元", kFlat},
        {1300, 25000, 0, 1, 0, 0, L"3万份", kFlat},
        {1201, 3e8, 0, 1, 0, 0, L"3亿", kFlat},
        {1204, 2, 0, 1, 0, 0, L"2年", kFlat},
        {1206, 2, 0, 1, 0, 0, L"2次", kFlat},
        {1040, 2, 0, 1, 0, 0, L"2股", kFlat},
        {1038, 2, 0, 1, 0, 0, L"2人", kFlat},
        {1024, 25000, 0, 1, 0, 0, L"2.5000", kFlat},
        {1311, 10, 1, 1, 0, 0, L"10.00%(深度价内)", kUp},
        {1311, -0.4, -1, 1, 0, 0, L"-0.40%(平价)", kDown},
        {1311, -9.9, -1, 1, 0, 0, L"-9.90%(价外)", kDown},
        {1311, -10, -1, 1, 0, 0, L"-10.00%(深度价外)", kDown},
        {1311, 0.4, 1, 0, 0, 0, L"0.40%", kUp},
        {17, 1.5, 1, 0, 0, 0, L"1.500", kFlat},
        {144, 1.5, -1, 0, 0, 0, L"1.50", kDown},
        {190, 1.5, 0, 0, 0, 0, L"", kVolume},
    };
    for (const C& c : cases) {
        // Each case gets a commodity of its own, so no field set by an earlier case can affect it.
        host::Commodity& com = List(c.market, c.kind);
        com.Set(c.id, c.v, c.d);
        const tagFieldShowValue cell = One(com, c.id, c.opt);
        // Only the colour of field 190 is pinned; the empty text in its row is not compared.
        if (c.id != 190) {
            EXPECT_EQ(std::wstring(util::FieldText(cell.text)), c.text) << c.id;
        }
        EXPECT_EQ(COLORREF{cell.color}, c.color) << c.id;
    }
}

TEST(ProbeList, Parse) {
    plinth::fields::CodeNameMap parsed;
    // A code is read from its leading digits, so 12abc is 12 and +7 is 7. The first item comes out
    // as b under code 0. The later items that also come to 0, such as =g and -0=i, do not replace
    // it.
    plinth::fields::ParseCodeNameList(L"1=a=b,2=c,5=d,e,12abc=f,=g,+7=h,-0=i", L',', L'=', parsed);
    std::map<long, std::wstring> names;
    for (const auto& [code, entry] : parsed)
        names[code] = entry.name;
    EXPECT_EQ(names, (decltype(names){{0, L"b"}, {2, L"c"}, {5, L"d"}, {7, L"h"}, {12, L"f"}}));
    plinth::fields::CodeNameMap empty;
    plinth::fields::ParseCodeNameList(L"", L',', L'=', empty);
    EXPECT_TRUE(empty.empty());
    plinth::fields::CodeNameMap bare;
    plinth::fields::ParseCodeNameList(L"abc", L',', L'=', bare);
    // A failed assertion stops the test here, before begin() of an empty map is used.
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(std::wstring(bare.begin()->second.name), L"abc");
}

// Percentages beyond 100, up to the largest DWORD, still succeed and give the smallest value in
// both modes.
TEST_F(Probe, RankBeyondTheList) {
    for (double v : {1, 2, 3, 4, 5})
        List().Set(13, v);
    for (DWORD p : {200u, 0xFFFFFFFFu}) {
        for (int mode : {64, 128}) {
            Row row = Ask({13});
            EXPECT_EQ(table.GetStatFieldTexts(mode, keys.data(), 5, row.data(), 1, p, nullptr), 1);
            EXPECT_EQ(TextsOf(row)[0], L"1.00") << mode << " " << p;
        }
    }
}

TEST_F(Probe, ValuesArgsAndMarks) {
    const auto key = List().key;
    tagFieldRawValue rec{.id = 1};
    EXPECT_EQ(table.GetFieldValues(nullptr, 1, &rec, 1), -1);
    EXPECT_EQ(table.GetFieldValues(&key, 1, nullptr, 1), -1);
    EXPECT_EQ(table.GetFieldValues(&key, 1, &rec, 0), -1);
    // These fields are marked as text; the six added to all below are not.
    std::vector<WORD> ids{1, 9, 15, 87, 88, 301, 1003, 1043, 1200, 1203, 1312, 1315, 1316, 1318, 1332, 1642, 1643};
    std::vector<WORD> all = ids;
    all.insert(all.end(), {2, 1000, 1055, 1600, 186, 1211});
    std::vector<tagFieldRawValue> recs;
    for (WORD id : all)
        recs.push_back({.id = id});
    // No record gets a value, which shows that the mark depends on the field ID alone.
    sample.Replace<&_IDataInterface::GetFieldRecords>([](auto*, WORD, tagFieldRawValue* r, WORD n) {
        for (WORD i = 0; i < n; ++i)
            r[i].hasValue = 0;
        return 1;
    });
    EXPECT_EQ(table.GetFieldValues(&key, 1, recs.data(), static_cast<WORD>(recs.size())), 1);
    for (size_t i = 0; i < recs.size(); ++i)
        EXPECT_EQ(recs[i].isText, i < ids.size() ? 1 : 0) << all[i];
}

} // namespace
} // namespace test
