// Keywords that fetch texts from the host's information service.
#include "frame/host_lists.h"
#include "webbridge/page_call.h"

#include <plinth/host/client_info.h>

#include <util/fixed_text.h>
#include <util/log.h>

using namespace plinth;

void CWebProcess::OnGetClientInfoCfg(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    tagClientInfoCount query{};
    tagClientInfoText record{};
    if (call.HasArgument() && util::CopyWhole(query.name, call.Argument()) &&
        util::CopyWhole(record.name, call.Argument()))
        call.Reply(util::FieldText(FetchList(DataService(), INFOCMD_CLIENT_INFO, query, record)));
}

void CWebProcess::OnGetAllSuitName(UINT, NMHDR* header, long* handled) {
    const auto suites = FetchList(DataService(), INFOCMD_SUITE_NAMES, tagSuiteCount{}, tagSuiteList{});
    YkWriteLogW(LOGLEVEL_DEBUG, kWebLogCategory, L"CWebProcess::OnGetAllSuitName 取出套组数量：%d",
                static_cast<int>(suites.size()));

    std::vector<std::wstring> names;
    for (const tagSuiteName& suite : suites) {
        const int index = static_cast<int>(names.size());
        YkWriteLogW(LOGLEVEL_DEBUG, kWebLogCategory, L"CWebProcess::OnGetAllSuitName 套组%d名称：%s", index,
                    names.emplace_back(util::FieldText(suite.text)).c_str());
    }
    PageCall(header, handled).Reply(util::Join(names, kLineBreak));
}

void CWebProcess::OnGetLocalCfg(UINT, NMHDR* header, long* handled) {
    const auto text = FetchList(DataService(), INFOCMD_LOCAL_CONFIG, tagLocalConfigCount{}, tagLocalConfigText{});
    PageCall(header, handled).Reply(util::FieldText(text));
}

void CWebProcess::OnNotifyGetHtml(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const tagWebTextTriple& arguments = call.Arguments();

    std::wstring text = arguments.third;
    tagHtmlRequest request{.text = text.data(), .length = static_cast<DWORD>(text.size())};
    // A refusal must not reach the page as a request id.
    const auto alive = WatchLifetime();
    const long answer = HostCall(DataService(), &_IDataInterface::DoInfoCmd, MAILCMD_GETHTML, &request);
    if (answer < 0 || !alive)
        return;

    const WORD number = LOWORD(answer);
    m_htmlRequests.push_back({arguments.second, arguments.third, number});
    call.ReplyNumber(number);
}
