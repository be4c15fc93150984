#include "host/services/draw_lines.h"

#include "host/services/market.h"

#include <util/utf16.h>

#include <algorithm>

namespace host {
namespace {

using Key = tagYCommodityReference;

constexpr WORD kTrendLineKind = 1;

long Count(const std::vector<tagDrawLineRec>& lines, int& count) {
    count = static_cast<int>(lines.size());
    return OBJR_OK;
}

long Copy(const std::vector<tagDrawLineRec>& lines, tagDrawLineRec* out, int& count) {
    count = std::clamp(count, 0, static_cast<int>(lines.size()));
    std::copy_n(lines.begin(), count, out);
    return OBJR_OK;
}

void PutOn(tagDrawLineHead& line, const Key& key) {
    line.market = key.market;
    std::ranges::copy(key.code, line.code);
    line.codeTail = key.codeTail;
}

} // namespace

DrawLines::DrawLines(SampleHost& host) {
    auto& market = host.Get<Market>();
    Add(market.At(L"SH600000").key, DRAWLINEKIND_DEFAULT, L"支撑位");
    Add(market.At(L"SH600000").key, kTrendLineKind, L"上升趋势");
    Add(market.At(L"SZ000001").key, DRAWLINEKIND_DEFAULT, L"");
    Add(market.At(L"SH600000").key, DRAWLINEKIND_DEFAULT, L"压力位");

    host.Publish<_IDrawLineFuncs>();
    HOST_OFFER(host, _IDrawLineFuncs, GetCommDrawLineCount,
               [this](const Key* key, int* count) { return Count(LinesOf(*key), *count); });
    HOST_OFFER(host, _IDrawLineFuncs, GetCommDrawLines,
               [this](const Key* key, tagDrawLineRec* out, int* count) { return Copy(LinesOf(*key), out, *count); });
    HOST_OFFER(host, _IDrawLineFuncs, GetDrawLineCount, [this](int* count) { return Count(lines, *count); });
    HOST_OFFER(host, _IDrawLineFuncs, GetDrawLines,
               [this](tagDrawLineRec* out, int* count) { return Copy(lines, out, *count); });
    HOST_OFFER(host, _IDrawLineFuncs, ImportDrawLines, [this](const Key* key, const char* entries, long length) {
        return Import(*key, {entries, static_cast<size_t>(length)});
    });
}

tagDrawLineRec& DrawLines::Add(const Key& key, WORD kind, std::wstring text) {
    tagDrawLineRec& line = lines.emplace_back(tagDrawLineRec{.head = {.kind = kind}, .text = std::move(text)});
    PutOn(line.head, key);
    return line;
}

std::vector<tagDrawLineRec> DrawLines::LinesOf(const Key& key) const {
    std::vector<tagDrawLineRec> found;
    std::ranges::copy_if(lines, std::back_inserter(found), [&](const tagDrawLineRec& line) {
        return IdentityOf(MakeKey(line.head.market, {line.head.code, std::size(line.head.code)})) == IdentityOf(key);
    });
    return found;
}

long DrawLines::Import(const Key& key, std::string_view entries) {
    tagDrawLineEntry entry;
    while (entries.size() >= sizeof(entry)) {
        entries.copy(reinterpret_cast<char*>(&entry), sizeof(entry));
        const std::string_view text = entries.substr(sizeof(entry), entry.textBytes);
        tagDrawLineRec& line = lines.emplace_back(tagDrawLineRec{.head = entry.head});
        PutOn(line.head, key);
        line.text = util::Utf16Text(text);
        entries.remove_prefix(sizeof(entry) + text.size());
    }
    return entries.empty() ? OBJR_OK : OBJR_ERROR;
}

} // namespace host
