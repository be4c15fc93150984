#include "bench.h"

#include "host/services/data_feed.h"

#include <plinth/webbridge/web_process.h>

#include <random>

namespace {

using Boxes = std::map<std::wstring, std::vector<tagMail>>;

// Two boxes of `count` mails each, in no order of time, that have half of them in common.
void AddBoxes(Boxes& boxes, const std::wstring& name, DWORD count) {
    std::minstd_rand dice;
    for (DWORD seq = 1; seq <= count * 3 / 2; ++seq) {
        tagMail mail{.seq = seq, .timestamp = {.year = 2024}, .listText = L"sender"};
        mail.timestamp.minute = dice() % 60;
        mail.timestamp.day = dice() % 28 + 1;
        mail.timestamp.month = dice() % 12 + 1;
        if (seq <= count)
            boxes[name + L"1"].push_back(mail);
        if (seq > count / 2)
            boxes[name + L"2"].push_back(mail);
    }
}

} // namespace

BENCHMARK(MailList) {
    // Ready-made lists, so that the host's own searching is not timed.
    Boxes boxes;
    AddBoxes(boxes, L"large", 50'000);
    AddBoxes(boxes, L"small", 5'000);
    auto& feed = sample.Get<host::DataFeed>();
    feed.OnQuery<tagMailListQuery>(MAILCMD_LIST,
                                   [&](auto& query) { return host::AnswerCount(query, boxes[query.box]); });
    feed.OnCommand<tagMailListData>(MAILCMD_LIST, [&](auto& data) { return host::AnswerItems(data, boxes[data.box]); });

    CWebProcess bridge(nullptr);
    const auto listing = [&bridge](const std::wstring& argument) {
        return bench::Work{[&bridge, argument] {
            CString rows;
            CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&bridge), L"G_MSG_LIST", argument.c_str(), nullptr,
                                          nullptr, rows);
            bench::Keep(rows);
        }};
    };
    bench::Compare("mails common to two boxes of 50,000 / of 5,000", listing(L"large1;large2|1"),
                   listing(L"small1;small2|1"), 11);
    bench::Compare("mails in either of two boxes of 50,000 / of 5,000", listing(L"large1;large2|2"),
                   listing(L"small1;small2|2"), 11);
}
