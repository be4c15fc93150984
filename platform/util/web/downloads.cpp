#include "util/web/downloads.h"

#include "util/web/fetch.h"

#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/web_events.h>

namespace util::web {
namespace {

std::optional<Url> UrlOf(const tagwrReqMsg& request) {
    if (request.mode == WEBREQ_WHOLE_URL)
        return ParseUrl(FieldText(request.url));
    if (request.mode != WEBREQ_SPLIT_URL || FieldText(request.url).empty())
        return std::nullopt;
    const std::span segment(request.segment, request.segment ? request.segmentSize : 0);
    return Url{.server = std::wstring(FieldText(request.url)),
               .object = std::wstring(FieldText(request.directory)) + L"/" + C2T(FieldText(segment), CP_UTF8),
               .port = request.port,
               .secure = request.secure != 0};
}

} // namespace

DWORD Downloads::Start(const tagwrReqMsg& request, HWND notifyWindow) {
    tagwrRspMsg record{};
    if (!CopyWhole(record.function, FieldText(request.function)))
        return 0;
    record.request = ++m_lastNumber;
    // An address that makes no sense fails as an unreachable one does, so that the caller hears of it.
    m_tasks.RunInBackground([this, record, notifyWindow, url = UrlOf(request)]() -> TaskQueue::Task {
        const Resource answer = url ? FetchHttp(*url) : Resource{};
        Response response{record, DecodeText(answer.bytes, CharsetIn(answer.contentType))};
        response.record.result = answer.status;
        return [this, notifyWindow, finished = std::move(response)] { Finish(finished, notifyWindow); };
    });
    return record.request;
}

void Downloads::Finish(Response response, HWND notifyWindow) {
    const DWORD number = response.record.request;
    Response& kept = m_responses[number] = std::move(response);
    kept.record.text = kept.text.c_str();
    SendMessageW(notifyWindow, MSG_WEBREQCOMPLETE, number, 0);
}

const tagwrRspMsg* Downloads::Find(WPARAM number) const {
    const auto found = m_responses.find(number);
    return found == m_responses.end() ? nullptr : &found->second.record;
}

} // namespace util::web
