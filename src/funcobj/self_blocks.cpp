#include "funcobj/self_blocks.h"

#include "frame/host_services.h"

namespace plinth {
namespace {

void Announce(DWORD change) {
    PostToHost(CFunctionObjEx::m_pIMainMarket, MSG_CFGCHANGED, change);
}

// The dialog, once the user has confirmed it; otherwise null.
// The factory's answer does not matter: a dialog that is handed over is run, and given back in every case.
HostObject RunDialog(DWORD classId, CFunctionObj& owner, const OwnerWindow& window,
                     std::initializer_list<tagParamItem> parameters) {
    HostObject dialog = CreateHostObject(CFunctionObjEx::m_pIMainMarket, classId, &owner, WhenCreated::HandsOver);
    if (!dialog)
        return dialog;
    for (const tagParamItem& parameter : parameters)
        dialog->SetParam(parameter.nID, parameter.pValue);
    // A dialog whose owner has gone is given back unstarted.
    const std::optional<HWND> parentWindow = window();
    tagObjStartup startup{.parentWindow = parentWindow.value_or(nullptr)};
    if (!parentWindow || dialog->StartUp(&startup) != OBJR_OK)
        dialog.reset();
    return dialog;
}

} // namespace

int RunAddToBlock(CFunctionObj& owner, const OwnerWindow& window, const tagYCommodityReference* commodity, long blockId,
                  AfterAdding after) {
    tagBlockAddParam added{.commodity = commodity, .blockId = blockId};
    const HostObject dialog = RunDialog(CLASSID_ADD_TO_BLOCK, owner, window, {{IDOBJP_BLKADDCOMM, &added}});
    if (!dialog)
        return OBJR_NOTDONE;
    tagBlockParam chosen;
    if (after == AfterAdding::OpenReport && dialog->GetParam(IDOBJP_BLOCKINFO, &chosen) == OBJR_OK)
        OpenBlockReport(chosen.block);
    AnnounceBlockChanges();
    return OBJR_OK;
}

int RunMoveToBlock(CFunctionObj& owner, const OwnerWindow& window, const tagYCommodityReference* commodity,
                   long blockId, const tagYBlockInfo& target) {
    tagBlockAddParam added{.commodity = commodity, .blockId = blockId};
    tagBlockParam moved{.block = target};
    const HostObject dialog =
        RunDialog(CLASSID_ADD_TO_BLOCK, owner, window, {{IDOBJP_BLKADDCOMM, &added}, {IDOBJP_BLKMOVEINFO, &moved}});
    if (!dialog)
        return OBJR_NOTDONE;
    Announce(CFGCHANGE_BLOCKMEMBERS);
    return OBJR_OK;
}

bool RunDeleteFromBlock(CFunctionObj& owner, const OwnerWindow& window, const tagYCommodityReference& commodity) {
    tagCommodityParam deleted{.key = commodity};
    const HostObject dialog = RunDialog(CLASSID_DELETE_FROM_BLOCK, owner, window, {{IDOBJP_COMMODITY, &deleted}});
    if (dialog)
        Announce(CFGCHANGE_BLOCKMEMBERS);
    return dialog != nullptr;
}

long OpenView(const wchar_t* name, std::initializer_list<tagParamItem> parameters) {
    CComboParamParser combined;
    for (const tagParamItem& parameter : parameters)
        combined.AddParam(parameter);
    return SendToHost(CFunctionObjEx::m_pIMainMarket, MSG_GOTOVIEW, reinterpret_cast<WPARAM>(combined.GetComboParam()),
                      reinterpret_cast<LPARAM>(name));
}

void OpenBlockReport(const tagYBlockInfo& block) {
    tagBlockParam shown{.block = block};
    OpenView(L"RPT", {{IDOBJP_BLOCKINFO, &shown}});
}

void AnnounceBlockChanges() {
    Announce(CFGCHANGE_BLOCKLIST);
    Announce(CFGCHANGE_BLOCKMEMBERS);
}

} // namespace plinth
