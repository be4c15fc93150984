// The one order of commodity keys.
#include <plinth/helpers/commodities.h>

#include <util/fixed_text.h>

#include <bit>
#include <tuple>

namespace {

#pragma pack(push, 1)
struct NumberedCode {
    WORD first;
    signed char second;
    WORD third;
    BYTE unordered[3];
};
#pragma pack(pop)

std::tuple<int, int, int> NumbersOf(const tagYCommodityReference& key) {
    const auto code = std::bit_cast<NumberedCode>(key.code);
    return {int{code.first}, int{code.second}, int{code.third}};
}

// To small letters and not to capitals, which decides where "_" stands.
unsigned char Folded(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

} // namespace

bool CommRefLess(const tagYCommodityReference& a, const tagYCommodityReference& b) {
    if (a.market != b.market)
        return a.market < b.market;
    if (a.market == MARKET_NUMBERED_FUTURES)
        return NumbersOf(a) < NumbersOf(b);
    return std::ranges::lexicographical_compare(util::FieldText(a.code), util::FieldText(b.code), {}, Folded, Folded);
}

bool operator==(const tagYCommodityReference& a, const tagYCommodityReference& b) {
    return CommComp(&a, &b) == 0;
}

bool operator!=(const tagYCommodityReference& a, const tagYCommodityReference& b) {
    return CommComp(&a, &b) != 0;
}

bool operator<(const tagYCommodityReference& a, const tagYCommodityReference& b) {
    return CommRefLess(a, b);
}

bool operator>(const tagYCommodityReference& a, const tagYCommodityReference& b) {
    return CommRefLess(b, a);
}

// Like the other predicates that take pointers, a missing key answers 0.
int CommComp(const tagYCommodityReference* a, const tagYCommodityReference* b) {
    if (!a || !b)
        return 0;
    return CommRefLess(*b, *a) - CommRefLess(*a, *b);
}
