// The keywords that list mails, report their state and fetch new ones.
#include "frame/host_lists.h"
#include "webbridge/kept_buffer.h"
#include "webbridge/mail/service.h"
#include "webbridge/mail/xml.h"

#include <plinth/host/account.h>

#include <util/fixed_text.h>

#include <bit>
#include <numeric>

using namespace plinth;

namespace {

using Mails = std::vector<tagMail>;

// How the lists of several boxes are combined. Any other mode puts them one after the other.
constexpr long kModeIntersection = 1;
constexpr long kModeUnion = 2;

constexpr long kMostStateEntries = 2000;

std::pair<DWORD, DWORD> TimeOrder(const tagMail& mail) {
    return {std::bit_cast<DWORD>(mail.timestamp), mail.seq};
}

// By the packed words themselves: datecmp's difference wraps, and a sort needs an order that holds for any date.
void SortByTime(Mails& mails) {
    std::ranges::sort(mails, {}, TimeOrder);
}

// Without a name, all mails. A longer name is asked for by its first 31 characters, which is all the record holds.
// False when the service fails or counts no mails; a list, perhaps empty, when it counts some, whatever the transfer
// then gives. In the service's order: a list is sorted only where its order shows.
bool ListBox(std::optional<std::wstring_view> name, Mails& list) {
    tagMailListQuery query{.named = name.has_value()};
    tagMailListData data{.named = name.has_value()};
    util::CopyCut(query.box, name.value_or(L""));
    util::CopyCut(data.box, name.value_or(L""));
    const _IDataInterface* service = DataService();
    if (!Succeeded(HostCall(service, &_IDataInterface::GetInfo, MAILCMD_LIST, &query), Success::Positive) ||
        query.count < 1)
        return false;
    return FetchItemsInto(list, service, MAILCMD_LIST, data, query.count, Success::Positive);
}

// The seqs of lists of mails, in one block that is kept as the lists are: a node for each of 50,000 mails cost more
// than all the looking up.
class SeqSet {
public:
    // Room for that many seqs, with as many slots again free, so that a search ends soon.
    explicit SeqSet(size_t room) {
        const size_t slots = std::bit_ceil(std::max<size_t>(room * 2, 2));
        m_slots = m_kept.Room(slots).first(slots);
        std::ranges::fill(m_slots, 0);
    }
    SeqSet(const SeqSet&) = delete;
    SeqSet& operator=(const SeqSet&) = delete;

    void Insert(const Mails& mails) {
        for (const tagMail& mail : mails)
            Insert(mail.seq);
    }

    // True when the seq was not in yet.
    bool Insert(DWORD seq) {
        if (seq == 0)
            return !std::exchange(m_holdsZero, true);
        DWORD& slot = m_slots[SlotOf(seq)];
        if (slot == seq)
            return false;
        slot = seq;
        return true;
    }
    bool Contains(DWORD seq) const { return seq == 0 ? m_holdsZero : m_slots[SlotOf(seq)] == seq; }

private:
    // The slot that holds the seq, or the free one where it would go. A free slot holds 0, so seq 0 is kept apart.
    size_t SlotOf(DWORD seq) const {
        constexpr DWORD kGoldenRatio = 0x9E3779B9;
        const size_t mask = m_slots.size() - 1;
        size_t slot = static_cast<DWORD>(seq * kGoldenRatio) & mask;
        while (m_slots[slot] != seq && m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        return slot;
    }

    KeptBuffer<DWORD> m_kept;
    std::span<DWORD> m_slots;
    bool m_holdsZero = false;
};

// In the shortest list itself. Taking away keeps the order, so only the mails that remain need sorting.
const Mails& Intersect(std::span<Mails> boxes) {
    Mails& common = *std::ranges::min_element(boxes, {}, std::ranges::size);
    for (const Mails& box : boxes) {
        if (&box == &common)
            continue;
        SeqSet seqs(box.size());
        seqs.Insert(box);
        std::erase_if(common, [&](const tagMail& mail) { return !seqs.Contains(mail.seq); });
    }
    SortByTime(common);
    return common;
}

// Merging the sorted mails that each box adds gives what sorting them all would, in time linear in the mails. The
// merges take turns between `spare` and the longest list, whose mails the first merge has taken.
const Mails& Unite(std::span<Mails> boxes, Mails& spare) {
    for (Mails& box : boxes)
        SortByTime(box);
    Mails& longest = *std::ranges::max_element(boxes, {}, std::ranges::size);
    SeqSet seqs(std::transform_reduce(boxes.begin(), boxes.end(), size_t{0}, std::plus(), std::ranges::size));
    seqs.Insert(longest);
    Mails* all = &longest;
    Mails* merged = &spare;
    for (Mails& box : boxes) {
        if (&box == &longest)
            continue;
        std::erase_if(box, [&](const tagMail& mail) { return !seqs.Insert(mail.seq); });
        merged->clear();
        merged->reserve(all->size() + box.size());
        std::ranges::merge(*all, box, std::back_inserter(*merged), {}, TimeOrder, TimeOrder);
        std::swap(all, merged);
    }
    return *all;
}

// An empty header closes the list of each box that gave one, even a list that the transfer left empty.
const Mails& Chain(std::span<Mails> boxes, Mails& chained) {
    chained.clear();
    chained.reserve(std::transform_reduce(boxes.begin(), boxes.end(), boxes.size(), std::plus(), std::ranges::size));
    for (Mails& box : boxes) {
        SortByTime(box);
        chained.insert(chained.end(), box.begin(), box.end());
        chained.emplace_back();
    }
    return chained;
}

size_t DigitCount(DWORD number) {
    constexpr DWORD kBase = 10;
    size_t digits = 1;
    for (; number >= kBase; number /= kBase)
        ++digits;
    return digits;
}

// The year has 12 bits and the other parts of the time at most 6, so the time always takes 16 characters. Only the
// room of the reply depends on it.
size_t RowLength(const tagMail& mail) {
    constexpr size_t kBarsAndTime = 3 + 16;
    return DigitCount(mail.seq) + DigitCount(mail.attrib) + util::FieldText(mail.listText).size() + kBarsAndTime +
           kLineBreak.size();
}

std::wstring ListRow(const tagMail& mail) {
    return util::Format(L"%lu|%s|%lu|", mail.seq, TimestampText(mail.timestamp).c_str(), mail.attrib)
        .append(util::FieldText(mail.listText))
        .append(kLineBreak);
}

// Rows are separated by an empty line. They are written into one block of their exact length: a reply that grows as
// it goes takes fresh memory at each step, and for 50,000 rows the system's fresh pages cost more than the copying.
std::wstring ListRows(const Mails& mails) {
    std::wstring rows;
    rows.reserve(std::transform_reduce(mails.begin(), mails.end(), size_t{0}, std::plus(), RowLength) +
                 kLineBreak.size() * mails.size());
    for (const tagMail& mail : mails)
        rows.append(&mail == mails.data() ? L"" : kLineBreak).append(ListRow(mail));
    return rows;
}

// The lists of one call, and one more for combining them, are kept for the next, as a long history's reply is: for two
// boxes of 50,000 mails the system's fresh pages cost more than sorting and combining them. They are kept empty, and
// only so many mails' room in all.
class BoxLists {
public:
    explicit BoxLists(size_t count) : m_kept(m_keeping.Room(count + 1)), m_lists(m_kept.first(count + 1)) {}
    BoxLists(const BoxLists&) = delete;
    BoxLists& operator=(const BoxLists&) = delete;
    ~BoxLists() {
        size_t room = 0;
        for (Mails& list : m_kept) {
            list.clear();
            if (room + list.capacity() > kMostKeptMails)
                Mails().swap(list);
            room += list.capacity();
        }
    }

    std::span<Mails> Boxes() { return m_lists.first(m_lists.size() - 1); }
    Mails& Spare() { return m_lists.back(); }

private:
    static constexpr size_t kMostKeptMails = 200'000;

    KeptBuffer<Mails> m_keeping;
    std::span<Mails> m_kept;
    std::span<Mails> m_lists;
};

std::wstring ListBoxes(std::wstring_view names, long mode) {
    if (names.empty()) {
        BoxLists lists(1);
        Mails& all = lists.Boxes().front();
        if (!ListBox(std::nullopt, all))
            return {};
        SortByTime(all);
        return ListRows(all);
    }
    const std::vector<std::wstring> pieces = splitStringExW(names, L";");
    BoxLists lists(pieces.size());
    size_t given = 0;
    for (const std::wstring& name : pieces) {
        if (ListBox(name, lists.Boxes()[given]))
            ++given;
        // A box without mails has none in common with the others, whyever it has none.
        else if (mode == kModeIntersection)
            return {};
    }
    const auto boxes = lists.Boxes().first(given);
    if (boxes.empty())
        return {};
    if (mode == kModeIntersection)
        return ListRows(Intersect(boxes));
    return ListRows(mode == kModeUnion ? Unite(boxes, lists.Spare()) : Chain(boxes, lists.Spare()));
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
    call.Reply(ListBoxes(fields[0], YK_wtol(fields[1])));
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
