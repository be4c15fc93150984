#include <plinth/helpers/strings.h>

#include "frame/host_lists.h"
#include "helpers/caller_array.h"

#include <classlib/boundary.h>
#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/text.h>

using namespace plinth;

namespace {

template <class Char>
using Text = std::basic_string_view<Char>;

template <class Char>
std::vector<Text<Char>> Pieces(Text<Char> text, std::type_identity_t<Char> separator) {
    std::vector<Text<Char>> pieces;
    while (pieces.size() < SPLIT_MAX_PIECES) {
        const size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == text.npos)
            break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

long NumberOf(std::wstring_view text) {
    return YK_wtol(text);
}
long NumberOf(std::string_view text) {
    return YK_wtol(C2T(text));
}

template <class Char, class Record>
void Split(const Char* text, Record* out, Char separator) {
    if (!out)
        return;
    out->count = static_cast<long>(ClampCount(out->count, SPLIT_MAX_PIECES));
    for (const Text<Char> piece : Pieces(util::ViewOf(text), separator)) {
        if (out->count < SPLIT_MAX_PIECES)
            util::CopyCut(out->items[out->count++], piece);
    }
}

template <class Char>
void SplitToNumbers(const Char* text, MAINDTLLONG* out, Char separator) {
    if (!out)
        return;
    out->count = 0;
    for (const Text<Char> piece : Pieces(util::ViewOf(text), separator))
        out->values[out->count++] = NumberOf(piece);
}

template <class Char>
void JoinNumbers(Char* out, std::span<const long> values) {
    if (!out)
        return;
    const std::wstring joined = util::Join(values, L",", [](long value) { return std::to_wstring(value); });
    *std::transform(joined.begin(), joined.end(), out, [](wchar_t c) { return static_cast<Char>(c); }) = Char{};
}

template <class Char>
std::optional<Text<Char>> ValueOfId(Text<Char> list, WORD id) {
    for (const Text<Char> pair : Pieces(list, ',')) {
        const auto parts = Pieces(pair, '=');
        if (static_cast<WORD>(NumberOf(parts[0])) == id)
            return parts.size() > 1 ? parts[1] : pair.substr(pair.size());
    }
    return std::nullopt;
}

template <class Char, class Param>
void PickValues(const Char* list, std::span<Param> params) {
    for (Param& param : params) {
        const auto value = ValueOfId(util::ViewOf(list), param.id);
        param.found = value.has_value();
        if (value)
            util::CopyCut(std::span<Char>(param.text).first(SPLIT_PIECE_ROOM), *value);
    }
}

} // namespace

void splitStringA(char* text, MAINDTLA* out, char separator) {
    util::Guarded([&] { Split(text, out, separator); });
}

void splitStringW(wchar_t* text, MAINDTLW* out, wchar_t separator) {
    util::Guarded([&] { Split(text, out, separator); });
}

void splitStringToLongA(char* text, MAINDTLLONG* out, char separator) {
    util::Guarded([&] { SplitToNumbers(text, out, separator); });
}

void splitStringToLongW(wchar_t* text, MAINDTLLONG* out, wchar_t separator) {
    util::Guarded([&] { SplitToNumbers(text, out, separator); });
}

void bindStringFromLongA(char* out, long* values, int count, char /*separator*/) {
    util::Guarded([&] { JoinNumbers(out, CallerArray(values, count)); });
}

void bindStringFromLongW(wchar_t* out, long* values, int count, wchar_t /*separator*/) {
    util::Guarded([&] { JoinNumbers(out, CallerArray(values, count)); });
}

void GetAllStingByIdA(char* text, tagMyStrParamA* params, int count) {
    util::Guarded([&] { PickValues(text, CallerArray(params, count)); });
}

void GetAllStingByIdW(wchar_t* text, tagMyStrParamW* params, int count) {
    util::Guarded([&] { PickValues(text, CallerArray(params, count)); });
}
