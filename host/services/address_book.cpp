#include "host/services/address_book.h"

#include "host/services/data_feed.h"

#include <util/fixed_text.h>
#include <util/text.h>

#include <limits>

namespace host {
namespace {

constexpr BYTE kNoGroup = 0;

bool IsSame(const tagContact& a, const tagContact& b) {
    return util::EqualsNoCase(util::FieldText(a.account), util::FieldText(b.account));
}

bool IsSame(const tagContactGroup& a, const tagContactGroup& b) {
    return a.id == b.id;
}

template <class Record>
Record* Find(std::vector<Record>& records, const Record& wanted) {
    const auto found = std::ranges::find_if(records, [&](const Record& record) { return IsSame(record, wanted); });
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
bool Modify(std::vector<Record>& records, const Record& changed) {
    Record* record = Find(records, changed);
    if (record)
        *record = changed;
    return record != nullptr;
}

template <class Record>
bool Remove(std::vector<Record>& records, const Record& unwanted) {
    return std::erase_if(records, [&](const Record& record) { return IsSame(record, unwanted); }) > 0;
}

template <class Record>
void Merge(std::vector<Record>& records, const Record* imported, long count) {
    for (long i = 0; i < count; ++i) {
        if (!Modify(records, imported[i]))
            records.push_back(imported[i]);
    }
}

// Offers a command that does `change` for each of its records.
template <class Record, class Change>
void OnEach(DataFeed& feed, DWORD command, Change change) {
    feed.OnCommand<tagAddressList<Record>>(command, [change](const tagAddressList<Record>& list) {
        bool applied = false;
        for (long i = 0; i < list.count; ++i)
            applied = change(list.items[i]) || applied;
        return applied ? OBJR_OK : OBJR_FAILED;
    });
}

} // namespace

AddressBook::AddressBook(SampleHost& host) {
    auto& feed = host.Get<DataFeed>();

    feed.OnQuery<tagContactCount>(MAILCMD_CONTACTLIST, [this](auto& query) { return AnswerCount(query, contacts); });
    feed.OnCommand<tagContactList>(MAILCMD_CONTACTLIST, [this](auto& list) { return AnswerItems(list, contacts); });
    OnEach<tagContact>(feed, MAILCMD_ADDCONTACT, [this](auto& contact) { return AddContact(contact); });
    OnEach<tagContact>(feed, MAILCMD_MODCONTACT, [this](auto& contact) { return Modify(contacts, contact); });
    OnEach<tagContact>(feed, MAILCMD_DELCONTACT, [this](auto& contact) { return Remove(contacts, contact); });

    feed.OnCommand<tagContactGroupList>(MAILCMD_GROUPLIST, [this](auto& list) { return AnswerItems(list, groups); });
    OnEach<tagContactGroup>(feed, MAILCMD_ADDGROUP, [this](auto& group) { return AddGroup(group); });
    OnEach<tagContactGroup>(feed, MAILCMD_MODGROUP, [this](auto& group) { return Modify(groups, group); });
    OnEach<tagContactGroup>(feed, MAILCMD_DELGROUP, [this](auto& group) { return RemoveGroup(group); });

    feed.OnQuery<tagAddressBookCount>(MAILCMD_EXPORTCONTACTS, [this](auto& counts) {
        counts.groupCount = static_cast<long>(groups.size());
        counts.contactCount = static_cast<long>(contacts.size());
        return OBJR_OK;
    });
    feed.OnCommand<tagAddressBook>(MAILCMD_EXPORTCONTACTS, [this](auto& book) { return Export(book); });
    feed.OnCommand<tagAddressBook>(MAILCMD_IMPORTCONTACTS, [this](auto& book) { return Import(book); });
}

bool AddressBook::AddContact(const tagContact& contact) {
    if (util::FieldText(contact.account).empty() || Find(contacts, contact))
        return false;
    contacts.push_back(contact);
    return true;
}

bool AddressBook::AddGroup(tagContactGroup& group) {
    for (int id = kNoGroup + 1; id <= std::numeric_limits<BYTE>::max(); ++id) {
        group.id = static_cast<BYTE>(id);
        if (!Find(groups, group)) {
            groups.push_back(group);
            return true;
        }
    }
    return false;
}

bool AddressBook::RemoveGroup(const tagContactGroup& group) {
    if (!Remove(groups, group))
        return false;
    for (tagContact& contact : contacts) {
        if (contact.groupId == group.id)
            contact.groupId = kNoGroup;
    }
    return true;
}

long AddressBook::Export(tagAddressBook& book) const {
    tagContactGroupList groupList{.count = book.groupCount, .items = book.groups};
    tagContactList contactList{.count = book.contactCount, .items = book.contacts};
    AnswerItems(groupList, groups);
    AnswerItems(contactList, contacts);
    book.groupCount = groupList.count;
    book.contactCount = contactList.count;
    return OBJR_OK;
}

long AddressBook::Import(const tagAddressBook& book) {
    Merge(groups, book.groups, book.groupCount);
    Merge(contacts, book.contacts, book.contactCount);
    return OBJR_OK;
}

} // namespace host
