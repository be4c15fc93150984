// The mail service's contacts and contact groups.
#pragma once

#include "host/sample_host.h"

#include <plinth/host/address_book.h>

namespace host {

// It starts empty. A contact is known by its account, in any letter case, and a group by its ID. A command succeeds
// when it applies to at least one of its records; an import replaces the records that are known and adds the others.
class AddressBook : public Service {
public:
    explicit AddressBook(SampleHost& host);

    std::vector<tagContactGroup> groups;
    std::vector<tagContact> contacts;

private:
    bool AddContact(const tagContact& contact);
    // Stores the new ID in the record.
    bool AddGroup(tagContactGroup& group);
    // Its contacts stay, in no group.
    bool RemoveGroup(const tagContactGroup& group);
    long Export(tagAddressBook& book) const;
    long Import(const tagAddressBook& book);
};

} // namespace host
