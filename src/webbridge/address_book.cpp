#include "webbridge/address_book.h"

#include <util/fixed_text.h>
#include <util/text.h>

namespace plinth {

tagContact MakeContact(std::wstring_view account, std::wstring_view name, std::wstring_view description,
                       std::wstring_view groupId) {
    tagContact contact{.groupId = static_cast<DWORD>(YK_wtol(groupId))};
    util::CopyCut(contact.account, account);
    util::CopyCut(contact.name, name);
    util::CopyCut(contact.description, description);
    return contact;
}

tagContactGroup MakeGroup(BYTE id, std::wstring_view name, std::wstring_view description) {
    tagContactGroup group{.id = id};
    util::CopyCut(group.name, name);
    util::CopyCut(group.description, description);
    return group;
}

} // namespace plinth
