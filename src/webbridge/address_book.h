// The user's contacts and contact groups as the bridge holds them, and their records made from outside text.
#pragma once

#include <plinth/host/address_book.h>

#include <string_view>
#include <vector>

namespace plinth {

struct AddressBook {
    std::vector<tagContactGroup> groups;
    std::vector<tagContact> contacts;

    bool IsEmpty() const { return groups.empty() && contacts.empty(); }
};

// Both cut the texts to their fields.
tagContact MakeContact(std::wstring_view account, std::wstring_view name = {}, std::wstring_view description = {},
                       std::wstring_view groupId = {});
tagContactGroup MakeGroup(BYTE id, std::wstring_view name = {}, std::wstring_view description = {});

} // namespace plinth
