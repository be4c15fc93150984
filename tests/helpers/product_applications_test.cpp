#include "support/host_fixture.h"

#include <plinth/frame/messages.h>
#include <plinth/helpers/product_applications.h>
#include <plinth/host/mail_records.h>

#include <util/fixed_text.h>

namespace {

using namespace std::literals;
using ProductApplicationsTest = test::HostTest;

std::wstring AppliedTo(unsigned product) {
    std::vector<tagYCommodityReference> keys(1);
    const int count = GetAppliedStklist(product, keys);
    EXPECT_EQ(count, std::ssize(keys));
    std::wstring text;
    for (const auto& key : keys)
        text += test::TextOf(key) + util::Format(L"/%d ", key.kind);
    return text;
}

TEST_F(ProductApplicationsTest, EachTextReplacesAllApplications) {
    const auto text = L"SZ_000002_7=a\0SH_688981_7=x_y=z\r\nSH_600000_7\nSH_7=\nSH_600000_7_1=\nXX_600000_7=\n"
                      L"SH_123456_8=\0HK_00700_8="sv;
    ReSetProdApplied(text.data(), static_cast<int>(text.size()) - 1);
    EXPECT_EQ(AppliedTo(7), L"SZ000002/1 SH688981/30 600000/0 ");
    EXPECT_EQ(AppliedTo(8), L"SH123456/0 ");
    EXPECT_EQ(notifier.posted, (test::Messages{{0x616, 0x800}}));

    ReSetProdApplied(nullptr, 5);
    EXPECT_EQ(AppliedTo(7), L"");
}

// The host's answers decide only what the key holds: a line is never dropped for them.
TEST_F(ProductApplicationsTest, EveryLineOfThreePiecesIsKeptWhateverTheHostSays) {
    const std::wstring longCode(40, L'1');
    const std::wstring text = L"SHXX_600000_3=\nSH_" + longCode + L"_3=\n__3=";
    NoteKeyTexts();
    ReSetProdApplied(text.data(), static_cast<int>(text.size()));
    EXPECT_EQ(AppliedTo(3), L"600000/0 SH/0 /0 ");
    EXPECT_EQ(keyTexts, (test::Texts{L"SHXX", L"600000", L"SH", longCode, L"", L""}));
    EXPECT_EQ(sample.CallsTo("CheckCommodity"), 3U);
}

TEST_F(ProductApplicationsTest, TheMailRecordJoinsTheSettingAndTheHostsAnswer) {
    feed.OnCommand<tagMailSrvSeq>(MAILCMD_SEQBYSRV, [](tagMailSrvSeq& mail) {
        mail.seq = 42;
        return mail.serverSeq == 20240315093000 ? OBJR_OK : OBJR_FAILED;
    });
    auto key = Key(L"SH600000");
    Set(L"ProdApplied", L"SH_600000_7", L"20240315093000|" + std::wstring(40, L'名') + L"|more");
    Set(L"ProdApplied", L"SH_600000_8", L"20240315093000");
    Set(L"ProdApplied", L"SH_600000_9", L"5|unknown mail");

    tagTempRightParam record;
    ASSERT_TRUE(GetApplyMailParam(key, 7, record));
    EXPECT_EQ(util::FieldText(record.name), std::wstring(32, L'名'));
    EXPECT_EQ((std::array<__int64, 4>{record.cbSize, record.mailSeq, record.serverSeq, record.productId}),
              (std::array<__int64, 4>{99, 42, 20240315093000, 7}));
    EXPECT_EQ(test::TextOf(record.key), L"SH600000");
    for (const unsigned long product : {8, 9, 10})
        EXPECT_FALSE(GetApplyMailParam(key, product, record)) << product;

    // Without the settings the host is not even asked for the key's text.
    sample.Withdraw(MODID_CONFIG);
    sample.Calls().clear();
    EXPECT_FALSE(GetApplyMailParam(key, 7, record));
    EXPECT_EQ(sample.CallsTo("CommodityToStrW"), 0U);
}

} // namespace
