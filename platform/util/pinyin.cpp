#include <util/pinyin.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kFirstHanzi = 0x4E00;
constexpr wchar_t kLastHanzi = 0x9FA5;
constexpr size_t kHanziCount = kLastHanzi - kFirstHanzi + 1;
constexpr int kFirstHanziPosition = 256;
constexpr LCID kPinyinOrder = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_CHINESE_PRCP);

struct Initial {
    wchar_t letter;
    wchar_t firstCharacter;
};

// No syllable begins with I, U or V.
constexpr Initial kInitials[] = {
    {L'A', L'吖'}, {L'B', L'八'}, {L'C', L'攃'}, {L'D', L'咑'}, {L'E', L'妸'}, {L'F', L'发'},
    {L'G', L'旮'}, {L'H', L'哈'}, {L'J', L'丌'}, {L'K', L'咔'}, {L'L', L'垃'}, {L'M', L'呒'},
    {L'N', L'拏'}, {L'O', L'噢'}, {L'P', L'帊'}, {L'Q', L'七'}, {L'R', L'冄'}, {L'S', L'仨'},
    {L'T', L'他'}, {L'W', L'屲'}, {L'X', L'夕'}, {L'Y', L'丫'}, {L'Z', L'帀'},
};

bool IsHanzi(wchar_t character) {
    return character >= kFirstHanzi && character <= kLastHanzi;
}

std::string SortKey(wchar_t character) {
    std::array<char, 32> key{};
    const int length = LCMapStringW(kPinyinOrder, LCMAP_SORTKEY, &character, 1, reinterpret_cast<wchar_t*>(key.data()),
                                    static_cast<int>(key.size()));
    return {key.data(), static_cast<size_t>(length)};
}

std::vector<int> RankHanzi() {
    std::vector<std::pair<std::string, size_t>> sorted;
    sorted.reserve(kHanziCount);
    for (size_t i = 0; i < kHanziCount; ++i)
        sorted.emplace_back(SortKey(static_cast<wchar_t>(kFirstHanzi + i)), i);
    std::sort(sorted.begin(), sorted.end());

    std::vector<int> ranks(kHanziCount);
    for (size_t rank = 0; rank < kHanziCount; ++rank)
        ranks[sorted[rank].second] = static_cast<int>(rank);
    return ranks;
}

int RankOf(wchar_t hanzi) {
    static const std::vector<int> ranks = RankHanzi();
    return ranks[hanzi - kFirstHanzi];
}

} // namespace

std::optional<wchar_t> CYKMatchCH::GetFirstPinYin(wchar_t character) {
    if (!IsHanzi(character))
        return std::nullopt;
    const auto next = std::ranges::upper_bound(kInitials, RankOf(character), {},
                                               [](const Initial& initial) { return RankOf(initial.firstCharacter); });
    if (next == std::begin(kInitials))
        return std::nullopt;
    return std::prev(next)->letter;
}

std::optional<int> CYKMatchCH::GetPosPinYin(wchar_t character) {
    if (IsHanzi(character))
        return kFirstHanziPosition + RankOf(character);
    if (character >= L' ' && character < kFirstHanziPosition)
        return character;
    return std::nullopt;
}
