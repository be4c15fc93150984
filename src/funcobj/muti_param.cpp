#include <plinth/funcobj/muti_param.h>

#include <plinth/frame/results.h>

#include <util/fixed_text.h>
#include <util/text.h>

namespace {

constexpr size_t kLongestName = 1023;

// Splits at the first separator outside parentheses. After an unbalanced ")" none counts until it is made up for.
std::optional<util::TextHalves> SplitOutsideParentheses(std::wstring_view text, wchar_t separator) {
    ptrdiff_t depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'(')
            ++depth;
        else if (text[at] == L')')
            --depth;
        else if (text[at] == separator && depth == 0)
            return util::TextHalves{text.substr(0, at), text.substr(at + 1)};
    }
    return std::nullopt;
}

std::wstring_view SkipSpaces(std::wstring_view text) {
    return YK_TrimLeftMW(text, L" ");
}

long GetField(const std::vector<std::wstring>& fields, unsigned index, std::wstring& out) {
    if (index >= fields.size())
        return OBJR_BADINDEX;
    out = fields[index];
    return OBJR_OK;
}

} // namespace

CMutiParam::CMutiParam() = default;
CMutiParam::CMutiParam(const CMutiParam& other) = default;
CMutiParam& CMutiParam::operator=(const CMutiParam& other) = default;
CMutiParam::~CMutiParam() = default;

void CMutiParam::SetMutiParamString(wchar_t* text, wchar_t itemSeparator, wchar_t nameSeparator) {
    m_names.clear();
    m_values.clear();
    std::wstring_view rest = util::ViewOf(text);
    while (const auto named = SplitOutsideParentheses(SkipSpaces(rest), nameSeparator)) {
        rest = named->after;
        const auto name = YK_TrimRightMW(YK_TrimLeftMW(util::Cut(named->before, kLongestName), L"( "), L") ");
        // Without a name the scan resumes right behind the name separator, so "=7;b=2" gives the name "7;b".
        if (name.empty())
            continue;

        rest = SkipSpaces(rest);
        const auto valued = SplitOutsideParentheses(rest, itemSeparator).value_or(util::TextHalves{rest, {}});
        rest = valued.after;
        m_names.emplace_back(name);
        m_values.emplace_back(YK_TrimRightMW(YK_TrimLeftMW(valued.before, L"( \r\n\t"), L") \r\n\t"));
    }
}

long CMutiParam::GetFieldCount() const {
    return static_cast<long>(m_names.size());
}

long CMutiParam::GetFieldName(unsigned index, std::wstring& out) const {
    return GetField(m_names, index, out);
}

long CMutiParam::GetFieldValue(unsigned index, std::wstring& out) const {
    return GetField(m_values, index, out);
}
