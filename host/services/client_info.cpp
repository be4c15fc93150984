#include "host/services/client_info.h"

#include <plinth/host/client_info.h>
#include <plinth/host/mail_commands.h>

#include <util/fixed_text.h>

namespace host {
namespace {

std::wstring Lookup(const std::map<std::wstring, std::wstring>& texts, const wchar_t* name) {
    const auto found = texts.find(name);
    return found == texts.end() ? std::wstring() : found->second;
}

} // namespace

ClientInfo::ClientInfo(SampleHost& host) : m_feed(host.Get<DataFeed>()) {
    m_feed.OnQuery<tagClientInfoCount>(INFOCMD_CLIENT_INFO,
                                       [this](auto& query) { return AnswerCount(query, Lookup(texts, query.name)); });
    m_feed.OnCommand<tagClientInfoText>(INFOCMD_CLIENT_INFO,
                                        [this](auto& query) { return AnswerItems(query, Lookup(texts, query.name)); });

    m_feed.OnQuery<tagLocalConfigCount>(INFOCMD_LOCAL_CONFIG,
                                        [this](auto& query) { return AnswerCount(query, localConfig); });
    m_feed.OnCommand<tagLocalConfigText>(INFOCMD_LOCAL_CONFIG,
                                         [this](auto& query) { return AnswerItems(query, localConfig); });

    m_feed.OnQuery<tagSuiteCount>(INFOCMD_SUITE_NAMES, [this](auto& query) { return AnswerCount(query, suites); });
    m_feed.OnCommand<tagSuiteList>(INFOCMD_SUITE_NAMES, [this](auto& query) {
        std::vector<tagSuiteName> names;
        for (const auto& suite : suites)
            util::CopyCut(names.emplace_back().text, suite.first);
        return AnswerItems(query, names);
    });
    m_feed.OnCommand<tagSuiteUrl>(INFOCMD_SUITE_URL, [this](auto& query) {
        return util::CopyCut(query.url, Lookup(suites, query.name)) > 0 ? OBJR_OK : OBJR_ERROR;
    });

    OfferHtml();
}

void ClientInfo::OfferHtml() {
    m_feed.OnCommand<tagHtmlRequest>(MAILCMD_GETHTML, [this](auto& request) {
        const WORD number = m_feed.NextRequestNumber();
        m_htmlByRequest[number] = L"<p>" + std::wstring(request.text, request.length) + L"</p>";
        m_feed.ReplyLater(_PrepairDataInfo{REPLYTYPE_HTML_TEXT, number});
        return long{number};
    });
    m_feed.OnQuery<tagHtmlTextCount>(MAILCMD_HTMLTEXT, [this](auto& query) {
        const auto html = m_htmlByRequest.find(DWORD{query.number});
        return html == m_htmlByRequest.end() ? OBJR_ERROR : AnswerCount(query, html->second);
    });
    m_feed.OnCommand<tagHtmlText>(MAILCMD_HTMLTEXT, [this](auto& query) {
        const auto html = m_htmlByRequest.extract(DWORD{query.number});
        return html ? AnswerItems(query, html.mapped()) : OBJR_ERROR;
    });
}

} // namespace host
