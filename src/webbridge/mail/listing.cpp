// The keywords that list mails, report their state and fetch new ones.
#include "frame/host_lists.h"
#include "webbridge/mail/service.h"
#include "webbridge/mail/xml.h"

#include <plinth/host/account.h>

#include <util/fixed_text.h>

#include <bit>
#include <unordered_set>

using namespace plinth;

namespace {

using Mails = std::vector<tagMail>;

// How the lists of several boxes are combined. Any other mode puts them one after the other.
constexpr long kModeIntersection = 1;
constexpr long kModeUnion = 2;

constexpr long kMostStateEntries = 2000;

// By the packed words themselves: datecmp's difference wraps, and a sort needs an order that holds for any date.
void SortByTime(Mails& mails) {
    std::ranges::sort(mails, {},
                      [](const tagMail& mail) { return std::pair(std::bit_cast<DWORD>(mail.timestamp), mail.seq); });
}

// Without a name, all mails. A longer name is asked for by its first 31 characters, which is all the record holds.
// Nothing when the service fails or counts no mails; a list, perhaps empty, when it counts some, whatever the transfer
// then gives.
std::optional<Mails> ListBox(std::optional<std::wstring_view> name) {
    tagMailListQuery query{.named = name.has_value()};
    tagMailListData data{.named = name.has_value()};
    util::CopyCut(query.box, name.value_or(L""));
    util::CopyCut(data.box, name.value_or(L""));
    const _IDataInterface* service = DataService();
    if (!Succeeded(HostCall(service, &_IDataInterface::GetInfo, MAILCMD_LIST, &query), Success::Positive) ||
        query.count < 1)
        return std::nullopt;
    auto mails = FetchItems(service, MAILCMD_LIST, data, query.count, Success::Positive);
    if (mails)
        SortByTime(*mails);
    return mails;
}

std::unordered_set<DWORD> SeqsOf(const Mails& mails) {
    std::unordered_set<DWORD> seqs(mails.size());
    for (const tagMail& mail : mails)
        seqs.insert(mail.seq);
    return seqs;
}

Mails Intersect(std::vector<Mails> boxes) {
    const auto shortest = std::ranges::min_element(boxes, {}, std::ranges::size);
    Mails common = std::move(*shortest);
    boxes.erase(shortest);
    for (const Mails& box : boxes) {
        const auto seqs = SeqsOf(box);
        std::erase_if(common, [&](const tagMail& mail) { return !seqs.contains(mail.seq); });
    }
    return common;
}

Mails Unite(std::vector<Mails> boxes) {
    const auto longest = std::ranges::max_element(boxes, {}, std::ranges::size);
    Mails all = std::move(*longest);
    boxes.erase(longest);
    auto seqs = SeqsOf(all);
    for (const Mails& box : boxes) {
        std::ranges::copy_if(box, std::back_inserter(all),
                             [&](const tagMail& mail) { return seqs.insert(mail.seq).second; });
    }
    SortByTime(all);
    return all;
}

// An empty header closes the list of each box that gave one, even a list that the transfer left empty.
Mails Chain(const std::vector<Mails>& boxes) {
    Mails chained;
    for (const Mails& box : boxes) {
        chained.insert(chained.end(), box.begin(), box.end());
        chained.emplace_back();
    }
    return chained;
}

Mails ListBoxes(std::wstring_view names, long mode) {
    if (names.empty())
        return ListBox(std::nullopt).value_or(Mails());
    std::vector<Mails> boxes;
    for (const std::wstring& name : splitStringExW(names, L";")) {
        auto box = ListBox(name);
        // A box without mails has none in common with the others, whyever it has none.
        if (!box && mode == kModeIntersection)
            return {};
        if (box)
            boxes.push_back(std::move(*box));
    }
    if (boxes.empty())
        return {};
    if (mode == kModeIntersection)
        return Intersect(std::move(boxes));
    return mode == kModeUnion ? Unite(std::move(boxes)) : Chain(boxes);
}

std::wstring ListRow(const tagMail& mail) {
    return util::Format(L"%lu|%s|%lu|", mail.seq, TimestampText(mail.timestamp).c_str(), mail.attrib)
        .append(util::FieldText(mail.listText))
        .append(kLineBreak);
}

std::wstring StateRow(const tagMailStateEntry& entry, size_t kindCount) {
    std::wstring row = std::wstring(util::FieldText(entry.name)) + L",1,";
    // The bit of a 32nd kind wraps round to bit 0.
    for (size_t kind = 1; kind <= kindCount; ++kind)
        row += entry.flags & std::rotl(1u, static_cast<int>(kind)) ? L"1," : L"0,";
    const tagYkDateTime time = entry.time;
    return row + util::Format(L"%04d%02d%02d%02d%02d|", time.year, time.month, time.day, time.hour, time.minute);
}

} // namespace

void CWebProcess::OnGetMailList(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    auto fields = BarFields(call.Argument());
    fields.resize(2);
    call.Reply(util::Join(ListBoxes(fields[0], YK_wtol(fields[1])), kLineBreak, ListRow));
}

void CWebProcess::OnNotifyGetMailState(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto argument = static_cast<DWORD>(YK_wtol(call.Argument()));

    // A refusal leaves the room that was offered in the record, which is no count of kinds. The entries are what the
    // service leaves in their record, whatever it answers.
    tagMailStateKinds kindsQuery{.argument = argument};
    const bool hasKinds = Succeeded(MailCommand(MAILCMD_STATEKINDS, kindsQuery), Success::Positive);
    const std::span kinds(kindsQuery.items, hasKinds ? ClampCount(kindsQuery.count, std::size(kindsQuery.items)) : 0);
    std::vector<tagMailStateEntry> entries(kMostStateEntries);
    tagMailStateQuery query{.argument = argument, .count = kMostStateEntries, .items = entries.data()};
    MailCommand(MAILCMD_STATELIST, query);
    entries.resize(ClampCount(query.count, entries.size()));
    std::erase_if(entries, [](const tagMailStateEntry& entry) { return entry.flags == 0; });

    call.Reply(std::to_wstring(entries.size()) + L"|" +
               util::Join(kinds, L",", [](signed char kind) { return std::to_wstring(kind); }) + L"|" +
               util::Join(entries, L"", [&](const auto& entry) { return StateRow(entry, kinds.size()); }));
}

void CWebProcess::OnGetMailVersion(UINT, NMHDR* header, long* handled) {
    PageCall(header, handled).ReplyNumber(CheckRight(RIGHT_MAIL));
}

void CWebProcess::OnMailRecv(UINT, NMHDR*, long* handled) {
    DWORD request = MAILRECEIVE_ON_DEMAND;
    const auto alive = WatchLifetime();
    *handled = HostCall(DataService(), &_IDataInterface::PrepareData, DATATYPE_RECEIVE_MAIL, &request) > 0 ? OBJR_OK
                                                                                                           : OBJR_ERROR;
    if (alive)
        m_mailReceivePending = true;
}
