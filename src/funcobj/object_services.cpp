// A function object's way to the host's timers, logins, rights, blocks and price warnings.
#include <plinth/funcobj/function_obj_ex.h>

#include "frame/host_services.h"
#include "funcobj/self_blocks.h"
#include "helpers/rights_query.h"

#include <plinth/host/dyn_warn_table.h>

using namespace plinth;

namespace {

OwnerWindow WindowOf(CFunctionObj& object, util::Lifetime::Watch alive) {
    return [&object, alive = std::move(alive)]() -> std::optional<HWND> {
        if (!alive)
            return std::nullopt;
        HWND window = nullptr;
        object.GetParam(IDOBJP_HWND, static_cast<void*>(&window));
        return window;
    };
}

} // namespace

long CFunctionObjEx::SetYkTimer(tagYkTimerInfo* timer) {
    return HostCall(NotifierOf(m_pIMainMarket), &_INotifierFuncs::SetTimer, timer);
}

// The host's answer may end this object. A timer that it has just booked for it would then tick for an owner that is
// gone, so it is stopped again, and the caller gets 0 as if none had been booked.
unsigned CFunctionObjEx::SetYkTimer(unsigned id, unsigned elapse) {
    const auto alive = WatchLifetime();
    tagYkTimerInfo timer{.id = id, .elapse = elapse, .owner = this};
    if (SetYkTimer(&timer) == OBJR_NOSERVICE)
        return 0;
    if (alive)
        return timer.id;
    if (timer.id != 0)
        HostCall(NotifierOf(m_pIMainMarket), &_INotifierFuncs::KillTimer, timer.id);
    return 0;
}

long CFunctionObjEx::KillYkTimer(unsigned id) {
    return id != 0 ? HostCall(NotifierOf(m_pIMainMarket), &_INotifierFuncs::KillTimer, id) : OBJR_NOSERVICE;
}

int CFunctionObjEx::HasEmbedTrade() {
    return HostCallOr(0, SubTable(m_pIEmbedTrade, &_IEmbedTradeFuncs::pStatus), &_ITradeStatusFuncs::GetTradeStatus,
                      0) != 0;
}

long CFunctionObjEx::LoginQSSrv(HWND window, __int64 value) {
    return HostCall(m_pILoginComm, &_ILoginCommFuns::LoginQSSrv, window, value);
}

long CFunctionObjEx::LoginYKSrv(HWND window, __int64 value) {
    return HostCall(m_pILoginComm, &_ILoginCommFuns::LoginYKSrv, window, value);
}

long CFunctionObjEx::DataSpeedYKSrv(HWND window) {
    return HostCall(m_pILoginComm, &_ILoginCommFuns::DataSpeedYKSrv, window);
}

long CFunctionObjEx::DataSpeedQSSrv(HWND window) {
    return HostCall(m_pILoginComm, &_ILoginCommFuns::DataSpeedQSSrv, window);
}

bool CFunctionObjEx::CheckRights(short* ids, short count, char mode) {
    const DWORD parameter = m_rightsMode == RIGHTSMODE_TEMPORARY ? IDOBJP_CHECKTEMPRIGHTS : IDOBJP_CHECKRIGHTS;
    return AskForRights(m_pAccount, parameter, ids, count, mode);
}

bool CFunctionObjEx::CheckRight(short id) {
    return CheckRights(&id, 1, RIGHTSMODE_ALL);
}

int CFunctionObjEx::AddToSelfBlock(const tagYCommodityReference* commodity, long blockId) {
    return RunAddToBlock(*this, WindowOf(*this, WatchLifetime()), commodity, blockId, AfterAdding::OpenReport);
}

int CFunctionObjEx::MoveToSelfBlock(const tagYCommodityReference* commodity, long blockId, tagYBlockInfo& target) {
    return RunMoveToBlock(*this, WindowOf(*this, WatchLifetime()), commodity, blockId, target);
}

bool CFunctionObjEx::DeleteFromSelfBlock(const tagYCommodityReference& commodity) {
    return RunDeleteFromBlock(*this, WindowOf(*this, WatchLifetime()), commodity);
}

void CFunctionObjEx::AddToDynWarn(const tagYCommodityReference& commodity) {
    HostCall(HostTable<_IDynWarnFuncs>(), &_IDynWarnFuncs::AddToDynWarn, &commodity);
}
