#include "webbridge/page_call.h"

#include "frame/host_services.h"
#include "webbridge/keywords.h"

#include <util/fixed_text.h>

#include <climits>

namespace plinth {
namespace {

void StoreAllocated(tagWebReplyBuf& reply, std::wstring_view text) {
    const size_t size = text.size() + 1;
    if (text.empty() || reply.buffer || size > INT_MAX / sizeof(wchar_t))
        return;
    void* block = nullptr;
    reply.allocate(&block, static_cast<int>(size * sizeof(wchar_t)));
    reply.buffer = static_cast<wchar_t*>(block);
    if (reply.buffer)
        util::CopyCut({reply.buffer, size}, text);
}

} // namespace

PageCall::PageCall(NMHDR* header, long* handled) : m_header(*static_cast<tagWebCallNMHDR*>(header)) {
    *handled = TRUE;
}

std::vector<std::wstring> PageCall::Lines() const {
    return SplitLines(Argument());
}

void PageCall::Reply(std::wstring_view text) const {
    using enum WebKeywords::Channel;
    auto* target = reinterpret_cast<void*>(m_header.p1);
    if (!target)
        return;
    const WebKeywords::Row* row = WebKeywords::Find(m_header.code);
    switch (row ? row->channel : Result) {
    case Result:
        *static_cast<CString*>(target) = text;
        break;
    case Buffer:
        util::CopyCut({static_cast<wchar_t*>(target), WEBREPLY_BUFFER_SIZE}, text);
        break;
    case ShortBuffer:
        util::CopyCut({static_cast<wchar_t*>(target), WEBREPLY_SHORT_BUFFER_SIZE}, text);
        break;
    case Allocated:
        StoreAllocated(*static_cast<tagWebReplyBuf*>(target), text);
        break;
    }
}

void PageCall::Reply(std::wstring&& text) const {
    const WebKeywords::Row* row = WebKeywords::Find(m_header.code);
    auto* result = reinterpret_cast<CString*>(m_header.p1);
    if (result && (row ? row->channel : WebKeywords::Channel::Result) == WebKeywords::Channel::Result)
        *result = std::move(text);
    else
        Reply(std::wstring_view(text));
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    return splitStringExW(util::ReplaceAll(text, kLineBreak, L"\n"), L"\n");
}

std::optional<BYTE> ParseByte(std::wstring_view text) {
    const std::wstring_view trimmed = YK_TrimLeftW(text);
    const std::wstring_view digits = trimmed.substr(trimmed.starts_with(L'-') || trimmed.starts_with(L'+') ? 1 : 0);
    const long number = YK_wtol(text);
    if (digits.empty() || digits[0] < L'0' || digits[0] > L'9' || number < 0 || number > UCHAR_MAX)
        return std::nullopt;
    return static_cast<BYTE>(number);
}

const _IDataInterface* DataService() {
    return CachedTable(CFunctionObjEx::m_pIData);
}

} // namespace plinth
