/*
 * Runs operations on the attachments of a held mail through S_MSG_OP and checks the reply together
 * with what reached the faked host. The fixture wraps one raw attachment record in a mail, reads
 * that mail so that the bridge holds it, and then names it by seq, attachment id and operation.
 * Negative replies tell the refusals apart, while the view, notifier, blocks and lines show
 * whether anything was done. Pools whose name is taken by a terminal block also drive a modal
 * dialog from inside its message loop.
 */
#include "mail_fixture.h"

#include "host/services/active_view.h"

#include <commres/resource_ids.h>

namespace test {
namespace {

class MailApplyTest : public MailTest {
protected:
    // Opens a mail with this one attachment and runs the operation on it.
    std::wstring Apply(const std::string& record, int op) {
        Read(MailWith({record}));
        // The read has to come first: it puts the mail into the store, whose highest seq then goes
        // into the request. For mail 8 and op 1 that is "8\r\n0|1".
        return Call(L"S_MSG_OP", util::Format(L"%d\r\n0|%d", store.mails.rbegin()->first, op));
    }

    std::string KeyBytes(std::wstring_view text) { return Bytes(Key(text)); }
    std::wstring ApplyPool(const std::wstring& name) {
        return Apply(AttachRecord(2, KeyBytes(L"SH600009") + KeyBytes(L"SZ000002"), name), 0);
    }

    // With a drawing block that asks for mode 3, and one line whose text is said to have so many bytes.
    std::string Drawing(DWORD textBytes = 2) {
        return Bytes(tagDrawLineAttach{Key(L"SH600036"), {.cbSize = 1453, .hostData1 = {42}, .mode = 3}}) +
               Bytes(tagDrawLineEntry{.textBytes = textBytes}) + Bytes(L'线');
    }

    host::ActiveView& view = sample.Get<host::ActiveView>();
    const Texts pool{L"SH600009", L"SZ000002"};
    const Messages blocksChanged{{MSG_CFGCHANGED, 2}, {MSG_CFGCHANGED, 4}};
};

// The eight records become mails 1 to 8, so 8 is held afterwards and 7, though read before, gives
// -1. The record of two keys gets -7 and not the -5 that op 1 brings with one key, so its size is
// judged first.
TEST_F(MailApplyTest, AnOperationThatDoesNotFitIsRefused) {
    const std::string key = KeyBytes(L"SH600000");
    const struct {
        std::string record;
        int op;
        std::wstring reply;
    } cases[] = {
        {AttachRecord(1, key), 1, L"-5"}, {AttachRecord(1, key), 2, L"-5"},   {AttachRecord(1, key + key), 1, L"-7"},
        {AttachRecord(2, key), 1, L"-5"}, {AttachRecord(2, key), 2, L""},     {AttachRecord(3, "x"), 0, L"-5"},
        {AttachRecord(4, "x"), 0, L"-5"}, {AttachRecord(150, "x"), 0, L"-6"},
    };
    for (const auto& tried : cases)
        EXPECT_EQ(Apply(tried.record, tried.op), tried.reply) << &tried - cases;

    EXPECT_EQ(Call(L"S_MSG_OP", L"7\r\n0|0"), L"-1");
    EXPECT_EQ(Call(L"S_MSG_OP", L"8\r\n0"), L"-2");
    EXPECT_EQ(Call(L"S_MSG_OP", L"8"), L"-2");
    // Mail 8 has an attachment 0, which no empty or unreadable number may name.
    for (const wchar_t* unnumbered : {L"8\r\n|0", L"8\r\n0|", L"8\r\nx|0", L"8\r\n0|1x"})
        EXPECT_EQ(Call(L"S_MSG_OP", unnumbered), L"-2") << unnumbered;
    // All three name mail 8: of the last, 31 zeros and the 8 fill the 32 characters that are read,
    // and the 9 falls away. The -3 for the absent attachment 1 shows that the seq was accepted.
    for (const std::wstring& held : Texts{L"8", L"8th", std::wstring(31, L'0') + L"89"})
        EXPECT_EQ(Call(L"S_MSG_OP", held + L"\r\n1|0"), L"-3") << held;
    EXPECT_TRUE(notifier.openedViews.empty());
}

TEST_F(MailApplyTest, AStockOpensItsChart) {
    EXPECT_EQ(Apply(AttachRecord(1, KeyBytes(L"HK00700")), 0), L"1");
    EXPECT_EQ(TextOf(view.shown), L"HK00700");
}

TEST_F(MailApplyTest, AFormulaReachesTheHostEvenIfItsMailIsClosedMeanwhile) {
    // A new draft replaces the held mail while the dialog is open, so the formula has to outlive
    // the attachment it came from.
    dialogs.whileOpen = [this] { Call(L"S_MSG_NEW"); };
    // The length is given because a plain conversion would stop at the zero after nine characters:
    // 9 + 1 + 17 makes 27.
    const std::string source("a formula\0with a zero in it", 27);
    EXPECT_EQ(Apply(AttachRecord(4, source), 1), L"1");
    EXPECT_EQ(dialogs.installedFormulas, std::vector{source});
    EXPECT_EQ(factory.Outstanding(), 0u);

    factory.AddClass(CLASSID_APPLY_FORMULA, {});
    EXPECT_EQ(Apply(AttachRecord(4, source), 1), L"-8");
}

TEST_F(MailApplyTest, AttachedLinesOfOneKindAreImportedAndShown) {
    lines.lines.front().head.hostData5[97] = 0x5A;
    // The draft takes in the lines as they stand, marker byte included. With the service cleared
    // afterwards, the lines found below can only have come out of the attachment.
    const std::wstring seq = DraftWith({L"3|SH600000,7"});
    lines.lines.clear();
    EXPECT_EQ(Call(L"S_MSG_OP", seq + L"\r\n0|1"), L"1");

    const auto imported = lines.LinesOf(Key(L"SH600000"));
    EXPECT_EQ(util::Join(imported, L" ", [](const auto& line) { return line.text; }), L"支撑位 压力位");
    EXPECT_EQ(imported.at(0).head.hostData5[97], 0x5A);
    EXPECT_EQ(TextOf(view.shown), L"SH600000");
    EXPECT_EQ(view.chart.drawLineMode, 7);
    EXPECT_FALSE(view.chart.drawBlock);
    EXPECT_EQ(notifier.posted, (Messages{{WM_COMMAND, 38050}}));
}

TEST_F(MailApplyTest, ADrawingBlockGoesToTheChartIfThereIsOne) {
    EXPECT_EQ(Apply(AttachRecord(3, Drawing()), 1), L"1");
    EXPECT_EQ(view.chart.drawBlock.value().hostData1[0], 42);
    EXPECT_EQ(view.chart.drawLineMode, 3);

    // Counts a chart, and has lost it by the time it is asked for.
    struct FickleView : CFunctionObjEx {
        // A query without an item array is told one, and the query that brings the array is told
        // none. Relying on the first count would mean using an item that was never filled in.
        long GetParam(unsigned long, void* value) override {
            auto& query = *static_cast<tagFindChildrenParam*>(value);
            query.count = query.items ? 0 : 1;
            return OBJR_OK;
        }
    } fickle;
    notifier.onViewOpened = nullptr;
    for (CFunctionObj* active : std::initializer_list<CFunctionObj*>{&fickle, nullptr}) {
        notifier.activeView = active;
        EXPECT_EQ(Apply(AttachRecord(3, Drawing()), 1), L"-8");
    }
    EXPECT_EQ(notifier.posted.size(), 1u);
}

TEST_F(MailApplyTest, DamagedDrawingDataNeverReachesTheHost) {
    const std::string whole = Drawing();
    // The cuts at 1463 and 1465 lie on either side of 1464, which is the 11 bytes overwritten in
    // the last case plus the cbSize of 1453. Two cases claim 3 and 0xFFFFFFFF text bytes where 2
    // follow.
    for (const std::string& data : {whole.substr(0, 10), whole.substr(0, 1463), whole.substr(0, 1465), whole + "x",
                                    Drawing(3), Drawing(0xFFFFFFFF), std::string(11, 'x') + whole.substr(11)})
        EXPECT_EQ(Apply(AttachRecord(3, data), 1), L"-8") << data.size();
    EXPECT_EQ(sample.CallsTo("ImportDrawLines"), 0u);

    sample.Fail<&_IDrawLineFuncs::ImportDrawLines>();
    // This apply does get as far as the import, so it has to stay behind the count of zero calls.
    EXPECT_EQ(Apply(AttachRecord(3, whole), 1), L"-8");
    EXPECT_TRUE(notifier.openedViews.empty());
}

TEST_F(MailApplyTest, APoolOfANewNameBecomesABlock) {
    const std::wstring name(40, L'池');
    EXPECT_EQ(ApplyPool(name), L"1");
    EXPECT_EQ(Members(10), pool);
    EXPECT_EQ(notifier.openedViews.at(0).name, L"RPT");
    EXPECT_EQ(notifier.openedViews.at(0).Parameter<tagBlockParam>(760).block.name, name.substr(0, 32));
    EXPECT_EQ(notifier.posted, blocksChanged);
    EXPECT_EQ(BoxesShown(), Texts());

    // It is found again under the name that it was cut to.
    ApplyPool(name);
    // A search for all 40 characters would miss the 32 that were stored and make a second block,
    // 11.
    EXPECT_EQ(blocks.Find(11), nullptr);
}

TEST_F(MailApplyTest, AUserBlockIsOverwrittenOnlyAfterAsking) {
    blocks.Add(10, L"mine").Add(Key(L"SH600000"));
    // The answers are used in order. No still replies 1 but leaves block 10 alone; Yes replaces
    // its content, so SH600000 is gone and the pool stands by itself.
    boxes.answers = {IDNO, IDYES};
    EXPECT_EQ(ApplyPool(L"mine"), L"1");
    EXPECT_EQ(Members(10), Texts{L"SH600000"});
    EXPECT_EQ(notifier.posted, Messages());

    EXPECT_EQ(ApplyPool(L"mine"), L"1");
    EXPECT_EQ(Members(10), pool);
    EXPECT_EQ(BoxesShown(), Texts(2, L"保存股票池: 覆盖已有用户版块? 4"));
}

TEST_F(MailApplyTest, APoolThatTheHostRefusesIsAFailure) {
    sample.Fail<&_IDataInterface::AddToBlock>();
    EXPECT_EQ(ApplyPool(L"first"), L"-8");
    sample.Fail<&_IDataInterface::SaveBlock>();
    EXPECT_EQ(ApplyPool(L"second"), L"-8");
    EXPECT_EQ(sample.CallsTo("AddToBlock"), 1u);
    EXPECT_EQ(notifier.posted, Messages());
}

class PoolRenameUiTest : public MailApplyTest {
protected:
    // The pool has the name of a block that comes with the terminal.
    std::wstring ApplyWhileUser(std::function<void()> acts) {
        // Registered beforehand, because ApplyPool does not return until the dialog has closed;
        // the actions run from the dialog's message loop.
        WhenPumping([this, acts] {
            EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&dialog));
            acts();
        });
        return ApplyPool(L"银行");
    }
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
        *reinterpret_cast<HWND*>(found) = window;
        // Returning FALSE at the window that has the name edit ends the enumeration, so the handle
        // stored last is the dialog's.
        return !GetDlgItem(window, IDC_POOL_NAME_EDIT);
    }

    // The high word is 0, BN_CLICKED, as for a real click. The message is sent, not posted, so the
    // dialog has dealt with it on return.
    void Press(int id) { SendMessageW(dialog, WM_COMMAND, id, reinterpret_cast<LPARAM>(GetDlgItem(dialog, id))); }
    HWND Edit() const { return GetDlgItem(dialog, IDC_POOL_NAME_EDIT); }

    HWND dialog = nullptr;
};

TEST_F(PoolRenameUiTest, OverwritingOnlyAddsAndCancellingChangesNothing) {
    Texts expected = Members(2);
    EXPECT_EQ(ApplyWhileUser([this] { Press(IDCANCEL); }), L"1");
    EXPECT_EQ(Members(2), expected);
    EXPECT_EQ(notifier.posted, Messages());

    const auto overwrite = [this] {
        EXPECT_TRUE(IsDlgButtonChecked(dialog, IDC_POOL_OVERWRITE));
        EXPECT_FALSE(IsWindowEnabled(Edit()));
        // Frees the attachment that is being applied.
        Call(L"S_MSG_NEW");
        Press(IDC_POOL_NEW_NAME);
        Press(IDC_POOL_OVERWRITE);
        Press(IDOK);
    };
    EXPECT_EQ(ApplyWhileUser(overwrite), L"1");
    // A terminal block keeps its own members in front and gets the pool behind them, whereas a
    // user block is replaced.
    expected.insert(expected.end(), pool.begin(), pool.end());
    EXPECT_EQ(Members(2), expected);
    EXPECT_EQ(notifier.posted, blocksChanged);
}

TEST_F(PoolRenameUiTest, ANewNameMustBeNeitherEmptyNorTaken) {
    const auto rename = [this] {
        Press(IDC_POOL_NEW_NAME);
        EXPECT_TRUE(IsWindowEnabled(Edit()));
        // The first two names each bring a box and leave the dialog open: one is blank, the other
        // is 观察 without its leading space. The third is accepted as 新 池, inner space kept.
        for (const wchar_t* name : {L"  ", L" 观察", L" 新 池 "}) {
            SetWindowTextW(Edit(), name);
            Press(IDOK);
        }
    };
    EXPECT_EQ(ApplyWhileUser(rename), L"1");
    EXPECT_EQ(BoxesShown(), (Texts{L"提示: 板块名不能为空！ 64", L"保存股票池: 版块“观察”已存在,请重新输入！ 16"}));
    EXPECT_EQ(Members(10), pool);
    EXPECT_EQ(blocks.Find(L"新 池"), blocks.Find(10));
    EXPECT_EQ(Members(2).size(), 4u);
}

} // namespace
} // namespace test
