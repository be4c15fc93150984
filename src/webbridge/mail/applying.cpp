// Applying an attachment to the terminal: its chart, its user block, its drawing lines or its formula.
#include "frame/host_services.h"
#include "funcobj/self_blocks.h"
#include "webbridge/mail/attachment_record.h"
#include "webbridge/mail/draw_lines.h"
#include "webbridge/mail/pool_rename_dlg.h"
#include "webbridge/mail/service.h"

#include <util/fixed_text.h>
#include <util/message_box.h>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

// The replies of "S_MSG_OP".
enum Outcome {
    kDone = 1,
    kOtherMail = -1,
    kTooFewNumbers = -2,
    kUnknownId = -3,
    kNoRecord = -4,
    kWrongOp = -5,
    kTypeHasNoOp = -6,
    kWrongLength = -7,
    kFailed = -8,
};

constexpr WORD kLastBuiltInBlock = 9;

// Why the operation cannot even be tried.
std::optional<Outcome> Objection(const Attachment& attachment, long op) {
    const auto unless = [](bool fits) { return fits ? std::nullopt : std::optional(kWrongOp); };
    switch (attachment.type) {
    case ATTACHTYPE_STOCKS:
        return attachment.data.size() != sizeof(Key) ? kWrongLength : unless(op == kOpAddToSelected);
    case ATTACHTYPE_POOL:
        return !KeysOfData(attachment.data) ? kWrongLength : unless(op == kOpAddToSelected || op == kOpNothing);
    case ATTACHTYPE_DRAWLINES:
    case ATTACHTYPE_FORMULA:
        return unless(op == kOpApply);
    default:
        return kTypeHasNoOp;
    }
}

long CreateBlock(std::wstring_view name, tagYBlockInfo& block) {
    block = {};
    util::CopyCut(block.name, name);
    return HostCall(DataService(), &_IDataInterface::SaveBlock, &block, TRUE) < 0 ? OBJR_ERROR : OBJR_OK;
}

// A block that comes with the terminal is never emptied: overwriting only adds to it.
long ChooseBesideBuiltInBlock(tagYBlockInfo& block) {
    CApplyCommPoolRenameDlg dialog;
    const INT_PTR answer = dialog.DoModal(GetResourceModule());
    if (answer != IDOK)
        return answer == IDCANCEL ? OBJR_NOTDONE : OBJR_ERROR;
    return dialog.Overwrites() ? OBJR_OK : CreateBlock(dialog.NewName(), block);
}

long EmptyUserBlock(const tagYBlockInfo& block, bool confirm, HWND owner) {
    constexpr long kAllMembers = -1;
    if (confirm && YkMessageBox(owner, L"覆盖已有用户版块?", kSavePoolCaption, MB_YESNO) != IDYES)
        return OBJR_NOTDONE;
    HostCall(DataService(), &_IDataInterface::DelFromBlock, nullptr, kAllMembers, &block);
    return OBJR_OK;
}

} // namespace

void CWebProcess::OnMailCmdOp(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto halves = util::SplitOnce(call.Argument(), kLineBreak).value_or(util::TextHalves{call.Argument()});
    if (static_cast<DWORD>(YK_wtol(util::Cut(halves.before, kSeqTextLength))) != m_mail.header.seq)
        return call.ReplyNumber(kOtherMail);
    // An empty or unreadable piece is no number, and names neither attachment 0 nor operation 0.
    const auto pieces = splitStringExW(halves.after, L"|");
    const auto id = !pieces.empty() ? ParseId(pieces[0]) : std::nullopt;
    const auto op = pieces.size() > 1 ? ParseId(pieces[1]) : std::nullopt;
    if (!id || !op)
        return call.ReplyNumber(kTooFewNumbers);
    CString reply;
    ExecAttachOp(*id, *op, reply);
    call.Reply(reply.Str());
}

long CWebProcess::ExecAttachOp(long id, long op, CString& reply) {
    const auto answer = [&reply](Outcome outcome) {
        reply = std::to_wstring(outcome);
        return outcome == kDone || outcome == kFailed ? OBJR_OK : OBJR_ERROR;
    };
    const auto record = m_mail.attachments.find(id);
    if (record == m_mail.attachments.end())
        return answer(kUnknownId);
    // A copy, since the page may drop its mail while the user is asked something.
    const auto attachment = ReadRecord(record->second);
    if (!attachment)
        return answer(kNoRecord);
    if (const auto objection = Objection(*attachment, op))
        return answer(*objection);
    if (op == kOpNothing)
        return OBJR_OK;

    const std::string& data = attachment->data;
    const auto keys = KeysOfData(data).value_or(std::vector<Key>());
    long result = OBJR_ERROR;
    if (attachment->type == ATTACHTYPE_STOCKS) {
        result = ApplyComm(keys.data());
    } else if (attachment->type == ATTACHTYPE_DRAWLINES) {
        result = ApplyDrawLines(data.data(), static_cast<long>(data.size()));
    } else if (attachment->type == ATTACHTYPE_FORMULA) {
        result = ApplyFormula(data.data(), static_cast<long>(data.size()));
    } else {
        tagYBlockInfo block{};
        // Asked first: a user's own block that only shares the pool's name would otherwise lose its stocks unasked.
        result = ApplyCommPool(attachment->description.c_str(), keys.data(), static_cast<long>(keys.size()), block,
                               /*overwrite=*/true, /*confirm=*/true);
        if (result == OBJR_OK) {
            OpenBlockReport(block);
            AnnounceBlockChanges();
        }
    }
    // Pages expect success also when the user has declined.
    return answer(result > 0 ? kDone : kFailed);
}

long CWebProcess::ApplyComm(const Key* commodity) {
    if (!commodity)
        return OBJR_ERROR;
    tagCommodityParam shown{.key = *commodity};
    OpenView(kChartViewName, {{IDOBJP_COMMODITY, &shown}});
    return OBJR_OK;
}

long CWebProcess::ApplyFormula(const char* data, long length) {
    if (!data || length <= 0)
        return OBJR_BADARG;
    const HostObject installer = CreateHostObject(m_pIMainMarket, CLASSID_APPLY_FORMULA, this);
    if (!installer)
        return OBJR_ERROR;
    tagMailAttachParam formula{.type = ATTACHTYPE_FORMULA, .data = data, .length = length};
    tagObjStartup startup{};
    installer->SetParam(IDOBJP_APPLYFORMULA, &formula);
    installer->StartUp(&startup);
    return OBJR_OK;
}

long CWebProcess::ApplyDrawLines(const char* data, long length) {
    return data && length > 0 && ShowDrawLines({data, static_cast<size_t>(length)}) ? OBJR_OK : OBJR_ERROR;
}

long CWebProcess::ApplyCommPool(const wchar_t* name, const Key* commodities, long count, tagYBlockInfo& block,
                                bool overwrite, bool confirm) {
    long prepared = OBJR_OK;
    const auto alive = WatchLifetime();
    const bool found = FindUserBlock(util::ViewOf(name), block);
    if (!alive)
        return OBJR_ERROR;
    if (!found)
        prepared = CreateBlock(util::ViewOf(name), block);
    else if (block.id >= 1 && block.id <= kLastBuiltInBlock)
        prepared = ChooseBesideBuiltInBlock(block);
    else if (overwrite)
        prepared = EmptyUserBlock(block, confirm, SafeHwnd(Owner()));
    if (prepared != OBJR_OK)
        return prepared;
    return HostCall(DataService(), &_IDataInterface::AddToBlock, commodities, count, &block) < 0 ? OBJR_ERROR : OBJR_OK;
}
