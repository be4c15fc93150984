// The keywords that change stored mails: deleting them, and setting their attributes.
#include "frame/host_services.h"
#include "webbridge/mail/service.h"

#include <plinth/helpers/dates.h>

using namespace plinth;

namespace {

constexpr size_t kDateTextLength = 8;
constexpr long kEarliestDate = 19700101;

tagMailSeqList ListOf(std::vector<tagMail>& headers) {
    return {.items = headers.data(), .count = static_cast<long>(headers.size())};
}

template <class Record>
void Delete(DWORD command, Record record, HWND source, CString& reply) {
    if (MailCommand(command, record) <= 0)
        return;
    reply = std::to_wstring(record.count);
    AnnounceMailListChange(source);
}

} // namespace

void CWebProcess::OnMailDelete(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    auto lines = call.Lines();
    const std::wstring mode = lines.size() == 1 ? L"0" : lines.empty() ? L"" : lines[1];
    CString reply = L"0";
    if (mode == L"0")
        deleteMailbyIDs(lines[0].data(), reply);
    else if (mode == L"1")
        deleteMailbyTime(lines[0].data(), reply);
    else if (mode == L"2")
        deleteMailbyMailBox(lines[0].data(), reply);
    call.Reply(reply.Str());
}

void CWebProcess::deleteMailbyIDs(wchar_t* ids, CString& reply) {
    if (auto headers = HeadersOf(splitStringExW(util::ViewOf(ids), L"|")); !headers.empty())
        Delete(MAILCMD_DELETE, ListOf(headers), SafeHwnd(Owner()), reply);
}

// "box|end" or "box|start|end", with the dates as yyyymmdd.
void CWebProcess::deleteMailbyTime(wchar_t* range, CString& reply) {
    const auto fields = splitStringExW(util::ViewOf(range), L"|");
    const auto box = fields.size() == 2 || fields.size() == 3 ? ParseByte(fields[0]) : std::nullopt;
    if (!box)
        return;
    const long start = fields.size() == 3 && fields[1].size() == kDateTextLength ? YK_wtol(fields[1]) : kEarliestDate;
    const tagMailDelTime record{
        .box = *box, .from = long_to_londate(start, 0), .to = long_to_londate(YK_wtol(fields.back()), 0)};
    Delete(MAILCMD_DELBYTIME, record, SafeHwnd(Owner()), reply);
}

void CWebProcess::deleteMailbyMailBox(wchar_t* box, CString& reply) {
    if (const auto number = ParseByte(util::ViewOf(box)))
        Delete(MAILCMD_DELBOX, tagMailDelBox{.box = *number}, SafeHwnd(Owner()), reply);
}

void CWebProcess::OnSetMailAttrib(UINT, NMHDR* header, long* handled) {
    const auto halves = util::SplitOnce(PageCall(header, handled).Argument(), kLineBreak);
    if (!halves)
        return;
    auto headers = HeadersOf(splitStringExW(halves->before, L"|"));
    const DWORD attrib = ReadAttrib(halves->after);
    if (headers.empty() || attrib == 0)
        return;
    for (tagMail& mail : headers) {
        mail.attrib = attrib;
        PostToHost(m_pIMainMarket, MSG_CFGCHANGED, CFGCHANGE_MAILATTRIB, static_cast<LPARAM>(mail.seq));
    }
    tagMailSeqList list = ListOf(headers);
    MailCommand(MAILCMD_SETATTRIB, list);
}
