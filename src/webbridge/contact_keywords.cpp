// The keywords that list and change contacts and contact groups.
#include "frame/host_lists.h"
#include "webbridge/address_book.h"
#include "webbridge/page_call.h"

#include <util/fixed_text.h>

using namespace plinth;
using util::FieldText;

namespace {

constexpr std::wstring_view kSeparator = L"|";
constexpr long kMostGroupsListed = 32;

std::vector<std::wstring> FieldsOf(const PageCall& call) {
    return splitStringExW(call.Argument(), kSeparator);
}

// Answers whether the host accepts the records, which it may write to.
template <class Record>
bool Send(DWORD command, std::span<Record> records) {
    tagAddressList<Record> list{.count = static_cast<long>(records.size()), .items = records.data()};
    return !records.empty() && HostCall(DataService(), &_IDataInterface::DoInfoCmd, command, &list) > 0;
}

// From "account|name|description|group".
std::optional<tagContact> ParseContact(const std::vector<std::wstring>& fields) {
    constexpr size_t kFieldCount = 4;
    if (fields.size() < kFieldCount)
        return std::nullopt;
    return MakeContact(fields[0], fields[1], fields[2], fields[3]);
}

// From "id|name|description".
std::optional<tagContactGroup> ParseGroup(const std::vector<std::wstring>& fields) {
    constexpr size_t kFieldCount = 3;
    const auto id = fields.size() < kFieldCount ? std::nullopt : ParseByte(fields[0]);
    if (!id)
        return std::nullopt;
    return MakeGroup(*id, fields[1], fields[2]);
}

long SendContact(DWORD command, std::optional<tagContact> contact) {
    return contact && Send(command, std::span(&*contact, 1)) ? OBJR_OK : OBJR_ERROR;
}

// The ID that the host leaves in the record; 0 on failure.
BYTE SendGroup(DWORD command, std::optional<tagContactGroup> group) {
    return group && Send(command, std::span(&*group, 1)) ? group->id : 0;
}

// How many were sent, whether or not the host knew them all; 0 on failure.
template <class Record>
long SendForDeletion(DWORD command, std::vector<Record>& records) {
    return Send(command, std::span(records)) ? static_cast<long>(records.size()) : 0;
}

std::wstring Line(std::initializer_list<std::wstring_view> fields) {
    return util::Join(fields, kSeparator);
}

} // namespace

// A window that shows a contact manager answers the notification itself.
void CWebProcess::OnShowContactManager(UINT, NMHDR*, long* handled) {
    *handled = TRUE;
}

void CWebProcess::OnGetContactList(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto contacts =
        FetchList(DataService(), MAILCMD_CONTACTLIST, tagContactCount{}, tagContactList{}, Success::Positive);
    call.Reply(util::Join(contacts, kLineBreak, [](const tagContact& contact) {
        return Line({FieldText(contact.account), FieldText(contact.name), FieldText(contact.description),
                     std::to_wstring(contact.groupId)});
    }));
}

void CWebProcess::OnAddContact(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.ReplyNumber(SendContact(MAILCMD_ADDCONTACT, ParseContact(FieldsOf(call))));
}

void CWebProcess::OnModifyContact(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto contact = ParseContact(FieldsOf(call));
    const bool named = contact && !FieldText(contact->account).empty();
    call.ReplyNumber(named ? SendContact(MAILCMD_MODCONTACT, contact) : OBJR_ERROR);
}

void CWebProcess::OnDelContact(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    auto accounts = FieldsOf(call);
    // A closing separator ends the last account; any other empty account is sent and counted.
    if (!accounts.empty() && accounts.back().empty())
        accounts.pop_back();
    std::vector<tagContact> contacts(accounts.size());
    std::ranges::transform(accounts, contacts.begin(), [](const auto& account) { return MakeContact(account); });
    call.ReplyNumber(SendForDeletion(MAILCMD_DELCONTACT, contacts));
}

void CWebProcess::OnGetContactGroupList(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto groups =
        FetchItems(DataService(), MAILCMD_GROUPLIST, tagContactGroupList{}, kMostGroupsListed, Success::Positive)
            .value_or(std::vector<tagContactGroup>());
    call.Reply(util::Join(groups, kLineBreak, [](const tagContactGroup& group) {
        return Line({std::to_wstring(group.id), FieldText(group.name), FieldText(group.description)});
    }));
}

void CWebProcess::OnAddContractGroup(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    auto fields = FieldsOf(call);
    fields.resize(2); // The name, and a description that may be left out.
    call.ReplyNumber(fields[0].empty() ? 0 : SendGroup(MAILCMD_ADDGROUP, MakeGroup(0, fields[0], fields[1])));
}

void CWebProcess::OnModifyContactGroup(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.ReplyNumber(SendGroup(MAILCMD_MODGROUP, ParseGroup(FieldsOf(call))));
}

void CWebProcess::OnDeleteContactGroup(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    std::vector<tagContactGroup> groups;
    for (const std::wstring& field : FieldsOf(call)) {
        if (const auto id = ParseByte(field))
            groups.push_back(MakeGroup(*id));
    }
    call.ReplyNumber(SendForDeletion(MAILCMD_DELGROUP, groups));
}
