/*
 * Loads the attributes of listed commodities from cdrcx.txt into m_attributes and turns them into
 * display texts. GetCdrField triggers LoadCdrInfo until one load has run to its end, then answers
 * from the map. During a load, a line becomes a row, the row a key, and only keys that pass
 * Confirmed are stored with their three flag characters.
 */
#include <plinth/helpers/cdr_info.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "helpers/commodity_text.h"

#include <classlib/boundary.h>
#include <util/code_page.h>
#include <util/file.h>
#include <util/text.h>

#include <algorithm>

using namespace plinth;

namespace {

enum Column { kMarket, kCode, kKind, kProfit, kVoting, kColumnCount };

constexpr char kReceipt = 'C';
constexpr char kInnovativeStock = 'A';
constexpr char kFlagClear = '0';

std::optional<tagYCommodityReference> KeyOfRow(const std::vector<std::wstring>& row) {
    // Exactly five fields and a market of 0 or 1 are required, so a heading or a blank line drops
    // out here.
    if (row.size() != kColumnCount || (row[kMarket] != L"0" && row[kMarket] != L"1"))
        return std::nullopt;
    tagYCommodityReference key{.market = static_cast<BYTE>(YK_wtol(row[kMarket]))};
    // string::copy writes no terminator; the zeros after a shorter code come from the
    // initialisation of key.
    T2C(row[kCode]).copy(key.code, sizeof key.code);
    return key;
}

} // namespace

const wchar_t* CCdrInfo::Attributes::TextOf(int field) const {
    switch (field) {
    case CDRFIELD_KIND:
        if (kind == kReceipt)
            return L"中国存托凭证";
        return kind == kInnovativeStock ? L"创新股票" : nullptr;
    case CDRFIELD_PROFIT:
        // Any character but '0' selects the second text, here and for the voting field.
        return profit == kFlagClear ? L"已盈利" : L"尚未盈利";
    case CDRFIELD_VOTING:
        return voting == kFlagClear ? L"无差异" : L"存在差异";
    default:
        return nullptr;
    }
}

CCdrInfo::CCdrInfo() = default;
CCdrInfo::~CCdrInfo() = default;

void CCdrInfo::LoadCdrInfo() {
    util::Guarded([this] {
        const auto* config = ModuleTable<_IConfigFuncs>();
        const auto* data = ModuleTable<_IDataInterface>();
        if (!config || !Offers(data, &_IDataInterface::CheckCommodity))
            return;
        // Until the configuration service has been started there is no folder, and the next question tries again.
        const std::wstring folder = PublishedFolder(config, L"SysCfg");
        if (folder.empty())
            return;
        // A file that cannot be read counts as empty and still ends in m_loaded, so GetCdrField
        // does not look for it again.
        const std::string file = util::ReadWholeFile(util::JoinPath(folder, L"cdrcx.txt")).value_or("");
        // Split before the conversion: a line that ends in a lone lead byte would take the line feed with it.
        for (std::string_view rest = file; !rest.empty();) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The last line may lack a line feed. For a rest of "ab" the line takes 2 and the step
            // would be 3, more than remove_prefix allows.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            const std::vector<std::wstring> row = splitStringExW(C2T(line), L",");
            // Indexes the row unchecked, so call it only for rows that KeyOfRow has accepted.
            const auto flag = [&row](Column column) { return T2C(row[column])[0]; };
            if (const auto key = Confirmed(data, KeyOfRow(row)))
                m_attributes[*key] = {flag(kKind), flag(kProfit), flag(kVoting)};
        }
        m_loaded = true;
    });
}

bool CCdrInfo::GetCdrField(const tagYCommodityReference* key, int field, std::wstring& text) {
    if (!m_loaded)
        LoadCdrInfo();
    const auto found = key ? m_attributes.find(*key) : m_attributes.end();
    const wchar_t* shown = found == m_attributes.end() ? nullptr : found->second.TextOf(field);
    return shown && util::Guarded([&] { text = shown; });
}
