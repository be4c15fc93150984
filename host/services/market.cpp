/*
 * Keeps the sample commodities and answers the data interface's questions about them: fields,
 * flags, trading calendar and the texts that name them. The constructor fills the list before it
 * offers any function. Keys reach a commodity through Find, which compares them by IdentityOf,
 * while texts are first turned into keys by ReadCommodity. One table translates market codes and
 * texts in both directions.
 */
#include "host/services/market.h"

#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace host {
namespace {

using Key = tagYCommodityReference;

// Every text in the table must have this length, since ReadCommodity cuts the market off by it and
// MarketToText sizes its output by it.
constexpr size_t kMarketTextLength = 2;
constexpr std::pair<BYTE, std::wstring_view> kMarketTexts[] = {
    {MARKET_SHANGHAI, L"SH"}, {MARKET_SHENZHEN, L"SZ"}, {MARKET_HONGKONG, L"HK"}, {kFuturesMarket, L"SF"}};

long Result(bool succeeded) {
    return succeeded ? OBJR_OK : OBJR_ERROR;
}

std::wstring_view TextOfMarket(BYTE market) {
    for (const auto& [code, text] : kMarketTexts) {
        if (code == market)
            return text;
    }
    return {};
}

// Ignores case, and leaves the market untouched when nothing matches.
bool ReadMarket(BYTE& market, std::wstring_view wanted) {
    for (const auto& [code, text] : kMarketTexts) {
        if (util::EqualsNoCase(text, wanted)) {
            market = code;
            return true;
        }
    }
    return false;
}

bool SetCode(Key& key, std::string_view code) {
    if (code.size() > std::size(key.code))
        return false;
    // The padding clears what is left of a longer code. A code that fills the array has no
    // terminator, so it is read through FieldText.
    std::fill(std::copy(code.begin(), code.end(), key.code), std::end(key.code), '\0');
    return true;
}

bool ReadCommodity(Key& key, std::wstring_view text) {
    // "SH,600000" splits into "SH" and ",600000", and trimming leaves "600000". The market is
    // written first, so it stays changed if the code then proves too long. The kind is not
    // touched.
    return text.size() > kMarketTextLength && ReadMarket(key.market, text.substr(0, kMarketTextLength)) &&
           SetCode(key, T2C(YK_TrimLeftMW(text.substr(kMarketTextLength), L",.:_ ")));
}

std::wstring CodeOf(const Key& key) {
    return C2T(util::FieldText(key.code));
}

std::wstring TextOf(const Key& key, wchar_t separator) {
    // A separator of 0 adds no character at all: "SH600000", but "SH,600000" with a comma.
    return std::wstring(TextOfMarket(key.market)) + std::wstring(separator ? 1 : 0, separator) + CodeOf(key);
}

// Char is deduced from the buffer alone, which lets strings convert to the view. The result is
// OBJR_OK even when the text was cut.
template <class Char>
long Store(Char* out, int size, std::basic_string_view<std::type_identity_t<Char>> text) {
    util::CopyCut(std::span(out, static_cast<size_t>(size)), text);
    return OBJR_OK;
}

} // namespace

Key MakeKey(BYTE market, std::string_view code, BYTE kind) {
    Key key{.market = market, .kind = kind};
    SetCode(key, code);
    return key;
}

// The kind is left out, so a key without it still finds its commodity. Letters are raised to
// capitals: "if2403" and "IF2403" in market 33 both give "!IF2403".
std::string IdentityOf(const Key& key) {
    std::string identity(1, static_cast<char>(key.market));
    for (const char c : util::FieldText(key.code))
        identity += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return identity;
}

// A field that holds a text gives 0 as well.
double Commodity::Value(WORD field) const {
    const auto found = fields.find(field);
    return found == fields.end() ? 0 : found->second.value;
}

std::wstring Commodity::Name() const {
    // Throws if the name field is absent; Market::Add sets it for each commodity.
    return fields.at(kFieldName).text.value_or(L"");
}

Market::Market(SampleHost& host) {
    ListSampleCommodities(*this);
    OfferTexts(host);

    HOST_OFFER(host, _IDataInterface, CheckCommodity, [this](Key* key) {
        const Commodity* commodity = Find(*key);
        // The caller's key is replaced by the stored one, which supplies the kind and the stored
        // spelling of the code.
        if (commodity)
            *key = commodity->key;
        return commodity != nullptr;
    });
    HOST_OFFER(host, _IDataInterface, GetFuturesFlags, [this](const Key* key) {
        const Commodity* commodity = Find(*key);
        return commodity ? commodity->futuresFlags : BYTE{};
    });
    // One calendar and one trade date serve all commodities, so the key is ignored here and in
    // GetTradeDate.
    HOST_OFFER(host, _IDataInterface, IsHoliday,
               [this](const tagYkDateTime* date, const Key*) { return IsHoliday(*date) ? 1L : 0L; });
    HOST_OFFER(host, _IDataInterface, GetTradeDate, [this](tagYkDateTime* date, const Key*) {
        *date = tradeDate;
        return OBJR_OK;
    });
    HOST_OFFER(host, _IDataInterface, GetMarketState,
               [this](BYTE market) { return connectedMarkets.contains(market) ? MARKETSTATE_CONNECTED : 0; });
    HOST_OFFER(host, _IDataInterface, GetFieldRecords, [this](auto... arguments) { return FillFields(arguments...); });
}

void Market::OfferTexts(SampleHost& host) {
    HOST_OFFER(host, _IDataInterface, MarketFromText,
               [](BYTE* market, const wchar_t* text) { return Result(ReadMarket(*market, text)); });
    HOST_OFFER(host, _IDataInterface, MarketToText, [](wchar_t* text, BYTE market) {
        // The caller's buffer must hold three characters, two for the market and the terminator.
        return TextOfMarket(market).empty() ? OBJR_ERROR : Store(text, kMarketTextLength + 1, TextOfMarket(market));
    });
    HOST_OFFER(host, _IDataInterface, SetCodeText,
               [](Key* key, const char* code) { return Result(SetCode(*key, code)); });
    HOST_OFFER(host, _IDataInterface, SetCodeTextEx,
               [](Key* key, const wchar_t* code) { return Result(SetCode(*key, T2C(code))); });
    HOST_OFFER(host, _IDataInterface, StrToCommodity,
               [](Key* key, const wchar_t* text) { return Result(ReadCommodity(*key, text)); });
    HOST_OFFER(host, _IDataInterface, GetShortCodeText,
               [](char* text, int room, const Key* key) { return Store(text, room + 1, util::FieldText(key->code)); });
    HOST_OFFER(host, _IDataInterface, GetCodeText,
               [](wchar_t* text, int room, const Key* key) { return Store(text, room + 1, CodeOf(*key)); });
    HOST_OFFER(host, _IDataInterface, GetCommodityName,
               [](wchar_t* text, int room, const Key* key) { return Store(text, room + 1, TextOf(*key, 0)); });
    HOST_OFFER(host, _IDataInterface, CommodityToStrW, [](wchar_t* text, int size, const Key* key, wchar_t separator) {
        return Store(text, size, TextOf(*key, separator));
    });
    HOST_OFFER(host, _IDataInterface, CommodityToStrA, [](char* text, int size, const Key* key, char separator) {
        // Going through BYTE keeps a char above 127 from being sign-extended: 0xA7 becomes 0x00A7,
        // not 0xFFA7.
        return Store(text, size, T2C(TextOf(*key, static_cast<BYTE>(separator))));
    });
}

Commodity& Market::Add(BYTE market, BYTE kind, std::string_view code, std::wstring_view name) {
    Commodity added{MakeKey(market, code, kind)};
    added.SetText(kFieldName, name);
    added.SetText(kFieldCode, C2T(code));
    // An existing commodity is overwritten whole, fields included. The reference is to the stored
    // element, so later changes through it count.
    return m_commodities[IdentityOf(added.key)] = added;
}

Commodity* Market::Find(const Key& key) {
    const auto found = m_commodities.find(IdentityOf(key));
    return found == m_commodities.end() ? nullptr : &found->second;
}

Commodity& Market::At(std::wstring_view text) {
    Key key{};
    // A text that cannot be read and a commodity that is not listed both end in the exception.
    Commodity* commodity = ReadCommodity(key, text) ? Find(key) : nullptr;
    if (!commodity)
        throw std::out_of_range("no commodity " + T2C(text, CP_UTF8));
    return *commodity;
}

bool Market::IsHoliday(tagYkDateTime date) const {
    using namespace std::chrono;
    const weekday dayOfWeek(sys_days(year(date.year) / month(date.month) / day(date.day)));
    return dayOfWeek == Saturday || dayOfWeek == Sunday ||
           holidays.contains(date.year * 10000 + date.month * 100 + date.day);
}

long Market::FillFields(const Key* keys, WORD keyCount, tagFieldRawValue* records, WORD fieldCount) {
    // Has no fields, so an unlisted commodity gets all its records marked as lacking a value and
    // the call still succeeds.
    static const Commodity unknown;
    for (const Key& key : std::span(keys, keyCount)) {
        const Commodity* commodity = Find(key);
        const auto& fields = (commodity ? *commodity : unknown).fields;
        // The records lie key after key, fieldCount for each, and the exchange moves on by one
        // such group: with three fields the second key starts at records[3]. The caller sets each
        // record's id beforehand.
        for (tagFieldRawValue& record : std::span(std::exchange(records, records + fieldCount), fieldCount)) {
            const auto field = fields.find(record.id);
            record.hasValue = field != fields.end();
            if (!record.hasValue)
                continue;
            record.direction = field->second.direction;
            // Either the text or the number is written, never both.
            if (const auto& text = field->second.text)
                util::CopyCut(record.text, *text);
            else
                record.value = field->second.value;
        }
    }
    return OBJR_OK;
}

} // namespace host
