#include "hostile/hostile_calls.h"

#include "webbridge/keywords.h"

#include <cwchar>
#include <random>

namespace test {

const Texts kSeeds = {
    L"SH,600000",
    L"SH,600000|SZ,000001|HK,00700|XX,1",
    L"SH,600000\r\n20240301\r\n20240331\r\n0",
    L"SZ,000001\r\n20240301\r\n20240304\r\n0\r\n1|5|9|10|77",
    L"0\n0\n6\n10",
    L"1\r\ncity\r\nname\r\nnone",
    L"201,1\r\n6\r\n0",
    L"section\r\nkey\r\nvalue",
    L"0\r\nname\r\n3\r\nsome value",
    L"notice",
    L"<p>[JS:STKCODE] [JS:STKLIST] [JS:MKCODE]</p>",
    L"x=1|y=2|z=3",
    L"1|2|3",
    L"PASTE|1",
    L"0\r\n0\r\na\r\nb",
    L"<mail><from>a</from><to>b;c</to><title>t</title><content><![CDATA[c]]></content></mail>",
    L"1\r\n1\r\n0",
    L"小王\r\n13800000000\r\n上海",
};

namespace {

// What mutation puts in place of a piece.
const Texts kTokens = {
    L"",
    L"-1",
    L"0",
    L"1",
    L"255",
    L"256",
    L"2147483647",
    L"2147483648",
    L"-2147483649",
    L"99999999999999999999",
    L"1e308",
    L"NaN",
    L"*",
    L"?",
    L"..\\..\\x",
    L"%s%s%s%n%n",
    L"|",
    L",",
    L"\r\n",
    L"\n",
    L";",
    L"=",
    L"<",
    L"&amp;&#0;&#x110000;",
    L"]]>",
    L"\xD800",
    L"\xDC00\xD800",
    L"\U00020000",
    L"SH,",
    L",600000",
    std::wstring(300, L'A'),
    std::wstring(5000, L'9'),
};

constexpr std::wstring_view kSeparators = L"|,;=\r\n<>";
// A long run by hand sets PLINTH_HOSTILE_MUTATIONS to more.
constexpr size_t kMutationsPerKeyword = 60;
constexpr size_t kLongText = 100000;

// The pieces of a text: runs of separators and runs of the rest, alternating.
Texts Pieces(const std::wstring& text) {
    Texts pieces;
    for (size_t start = 0; start < text.size();) {
        const bool separator = kSeparators.find(text[start]) != std::wstring_view::npos;
        size_t end = start;
        while (end < text.size() && (kSeparators.find(text[end]) != std::wstring_view::npos) == separator)
            ++end;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

class Mutator {
public:
    explicit Mutator(std::wstring_view keyword) : m_random(std::hash<std::wstring_view>{}(keyword)&0xFFFFFFFF) {}

    std::wstring Mutate(const std::wstring& seed) {
        Texts pieces = Pieces(seed);
        for (size_t step = Pick(3) + 1; step > 0; --step) {
            const size_t at = pieces.empty() ? 0 : Pick(pieces.size());
            switch (Pick(4)) {
            case 0:
                if (!pieces.empty())
                    pieces[at] = Token();
                break;
            case 1:
                pieces.insert(pieces.begin() + static_cast<ptrdiff_t>(at), Token());
                break;
            case 2:
                if (!pieces.empty())
                    pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(at));
                break;
            default:
                if (!pieces.empty())
                    pieces.insert(pieces.begin() + static_cast<ptrdiff_t>(at), pieces[at]);
            }
        }
        std::wstring text;
        for (const std::wstring& piece : pieces)
            text += piece;
        return text;
    }

    const std::wstring& Seed() { return kSeeds[Pick(kSeeds.size())]; }
    const std::wstring& Token() { return kTokens[Pick(kTokens.size())]; }
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }

private:
    std::mt19937 m_random;
};

} // namespace

std::vector<HostileCall> HostileCalls(std::wstring_view keyword, std::optional<size_t> wantedMutations) {
    std::vector<HostileCall> calls = {
        {},
        {L"", L"", L""},
        {std::wstring(kLongText, L'A'), std::wstring(kLongText, L'B'), std::wstring(kLongText, L'C')},
        {std::wstring(kLongText, L'|'), L"notice", std::wstring(kLongText, L'\n')},
        {std::wstring(kLongText, L'9'), L"notice", L"[JS:STKCODE]"},
    };
    std::wstring repeated;
    while (repeated.size() < kLongText)
        repeated += L"SH,600000|";
    calls.push_back({repeated, L"notice", repeated});

    for (const std::wstring& seed : kSeeds)
        for (size_t length = 0; length < seed.size(); length += 1 + seed.size() / 6)
            calls.push_back({seed.substr(0, length), L"notice", seed.substr(length)});

    size_t mutations = wantedMutations.value_or(kMutationsPerKeyword);
    wchar_t wanted[16] = L"";
    if (!wantedMutations && GetEnvironmentVariableW(L"PLINTH_HOSTILE_MUTATIONS", wanted, std::size(wanted)) != 0)
        mutations = std::wcstoul(wanted, nullptr, 10);

    Mutator mutator(keyword);
    const auto other = [&]() -> Argument {
        switch (mutator.Pick(4)) {
        case 0:
            return std::nullopt;
        case 1:
            return L"notice";
        case 2:
            return mutator.Token();
        default:
            return mutator.Mutate(mutator.Seed());
        }
    };
    for (size_t count = 0; count < mutations; ++count) {
        Argument a1 = mutator.Mutate(mutator.Seed());
        Argument a2 = other();
        calls.push_back({std::move(a1), std::move(a2), other()});
    }
    return calls;
}

namespace {

const wchar_t* Pointer(const Argument& argument) {
    return argument ? argument->c_str() : nullptr;
}

} // namespace

std::wstring Send(CWebProcess& process, const wchar_t* keyword, const HostileCall& call) {
    CString result;
    CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&process), keyword, Pointer(call.a1), Pointer(call.a2),
                                  Pointer(call.a3), result);
    return static_cast<const wchar_t*>(result);
}

Argument KeepInThisControl(std::wstring_view keyword, Argument a1) {
    if (keyword == L"S_Info_NavUrl" && a1)
        a1 = L"0\r\n" + *a1;
    return a1;
}

std::vector<std::wstring_view> AllKeywords() {
    std::vector<std::wstring_view> keywords;
    for (const WebKeywords::Row& row : WebKeywords::All())
        if (!row.keyword.empty())
            keywords.push_back(row.keyword);
    return keywords;
}

std::string IdentifierOf(std::wstring_view keyword) {
    std::string name;
    for (const wchar_t letter : keyword)
        name += std::isalnum(letter) ? static_cast<char>(letter) : '_';
    return name;
}

std::string TestName(const testing::TestParamInfo<std::wstring_view>& info) {
    return IdentifierOf(info.param);
}

} // namespace test
