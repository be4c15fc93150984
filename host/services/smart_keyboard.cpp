/*
 * Searches the market's commodities for what the user typed and fills the caller's array with the
 * matches, in the market's own order. It also records the text of each provider that registers.
 */
#include "host/services/smart_keyboard.h"

#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/pinyin.h>
#include <util/text.h>

namespace host {
namespace {

std::wstring InitialsOf(std::wstring name) {
    // A character without a pinyin initial stays as it is, so letters and digits in a name can
    // still be matched.
    for (wchar_t& character : name)
        character = CYKMatchCH::GetFirstPinYin(character).value_or(character);
    return name;
}

bool Matches(const Commodity& commodity, std::wstring_view typed) {
    // Code and initials match in either case, the name itself exactly. Empty input matches every
    // commodity.
    return util::StartsWithNoCase(C2T(util::FieldText(commodity.key.code)), typed) ||
           commodity.Name().starts_with(typed) || util::StartsWithNoCase(InitialsOf(commodity.Name()), typed);
}

} // namespace

SmartKeyboard::SmartKeyboard(SampleHost& host) : m_market(host.Get<Market>()) {
    host.Publish<_ISmartKBFuncs>();
    HOST_OFFER(host, _ISmartKBFuncs, SmartKBSearch, [this](tagSmartKBSearch* search) { return Search(*search); });
    HOST_OFFER(host, _ISmartKBFuncs, SmartKBCommand, [this, &host](DWORD command, void* record) {
        if (command == SMARTKBCMD_REGISTER)
            host.Record(providers, static_cast<tagSmartKBProvider*>(record)->text);
        return OBJR_OK;
    });
}

long SmartKeyboard::Search(tagSmartKBSearch& search) const {
    // On entry the count is the room in the array; from here on it is the number found.
    const long room = std::exchange(search.count, 0);
    const std::wstring_view typed = util::Trim(util::FieldText(search.key));
    for (const auto& [identity, commodity] : m_market.Commodities()) {
        if (search.count == room || !Matches(commodity, typed))
            continue;
        tagSmartKBFound& found = search.items[search.count++];
        // This assignment replaces the whole item, so it must come before the name is copied in.
        found = {.itemKind = SMARTKBITEM_COMMODITY, .key = commodity.key};
        util::CopyCut(found.name, commodity.Name());
    }
    return OBJR_OK;
}

} // namespace host
