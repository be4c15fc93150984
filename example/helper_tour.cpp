// A module that calls each exported helper once, every overload, from an object of its own. It knows only the
// installed headers and import libraries, so a helper that is missing, or whose signature has changed, breaks its
// build.
#include <plinth/frame.h>
#include <plinth/funcobj.h>
#include <plinth/helpers.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr tagYCommodityReference kStock{.market = MARKET_SHANGHAI, .kind = 1, .code = "600000"};
constexpr tagYCommodityReference kReceipt{.market = MARKET_SHANGHAI, .kind = KIND_CDR, .code = "689009"};
constexpr tagYCommodityReference kFuture{.market = 33, .kind = 3, .code = "cu2405"};
constexpr WORD kStockGroup = MakeGroupWord(MARKET_SHANGHAI, 1);
constexpr short kAuctionMinute = 9 * 60 + 20;
constexpr short kSomeRight = 5;
constexpr unsigned kSomeProduct = 7;

class HelperTour : public CFunctionObjEx {
public:
    // Answers how many helpers were called.
    int Run() {
        int called = 0;
        for (const auto& group :
             {Dates(), Commodities(), Rights(), Environment(), Logs(), Texts(), Timing(), Services()}) {
            for (const auto& call : group) {
                call();
                ++called;
            }
        }
        return called;
    }

private:
    std::vector<std::function<void()>> Dates() {
        return {
            [this] { m_day = long_to_londate(20240301, 930); },
            [this] { m_number = londate_to_long(m_day); },
            [this] { m_number = londate_to_minute(m_day); },
            [this] { m_yes = IsRegularDate(m_day); },
            [this] { m_yes = IsRegularDate(20240301UL); },
            [this] { DateToString(m_narrow, 20240301L); },
            [this] { DateToString(m_narrow, m_day); },
            [this] { TimeToString(m_wide, 93000L); },
            [this] { TimeToString(m_narrow, m_day); },
            [this] { m_number = lon_weekday(m_day); },
            [this] { m_day = lon_nextday(m_day); },
            [this] { m_day = lon_prevday(m_day); },
            [this] { m_day = lon_nextday_noweekend(m_day); },
            [this] { m_day = lon_prevday_noweekend(m_day); },
            [this] { m_yes = lon_holiday(m_day, &kStock); },
            [this] { m_day = lon_nextday_noholiday(m_day, &kStock); },
            [this] { m_day = lon_prevday_noholiday(m_day, &kStock); },
            [this] { m_yes = m_day == lon_nextday(m_day); },
            [this] { m_yes = m_day != lon_nextday(m_day); },
            [this] { m_number = datecmp(m_day, lon_nextday(m_day)); },
            [this] { m_number = datecmp_nohm(m_day, lon_nextday(m_day)); },
            [this] { m_number = datecmp_nodhm(m_day, lon_nextday(m_day)); },
            [this] { m_number = datetimecmp(20240301, 930, 20240301, 931); },
            [this] { m_yes = same_year(m_day, m_day); },
            [this] { m_yes = same_halfyear(m_day, m_day); },
            [this] { m_yes = same_season(m_day, m_day); },
            [this] { m_yes = same_month(m_day, m_day); },
            [this] { m_yes = same_week(m_day, m_day); },
            [this] { m_yes = same_day(m_day, m_day); },
            [this] { m_yes = same_hour(m_day, m_day); },
            [this] { m_yes = same_30min(m_day, m_day); },
            [this] { m_yes = same_15min(m_day, m_day); },
            [this] { m_number = CalcDays(m_day, lon_nextday(m_day)); },
            [this] { m_number = CalcDays_noholiday(m_day, lon_nextday(m_day), &kStock); },
            [this] { m_number = getDays(m_day, lon_nextday(m_day)); },
            [this] { m_number = lon_diffdays(m_day, lon_nextday(m_day)); },
            [this] {
                const __time64_t now = 1710000000;
                tm local{};
                m_yes = YKLocalTime()(&now, &local) != nullptr;
            },
        };
    }

    std::vector<std::function<void()>> Commodities() {
        static constexpr unsigned char kIndexKind = KIND_INDEX;
        return {
            [this] { m_yes = CommRefLess(kStock, kReceipt); },
            [this] { m_yes = kStock == kReceipt; },
            [this] { m_yes = kStock != kReceipt; },
            [this] { m_yes = kStock < kReceipt; },
            [this] { m_yes = kStock > kReceipt; },
            [this] { m_number = CommComp(&kStock, &kReceipt); },
            [this] { m_number = GetMarketType(MARKET_SHENZHEN); },
            [this] { m_number = GetMarketGroupIdByGroup(kStockGroup); },
            [this] { m_number = IsStockIndex(kIndexKind); },
            [this] { m_number = IsStockIndex(kStock); },
            [this] { m_number = IsStockIndex(&kStock); },
            [this] { m_number = IsCommdityIndex(kStock); },
            [this] { m_number = IsCommdityIndex(&kStock); },
            [this] { m_number = IsCommdityStock(kStock); },
            [this] { m_number = IsCommdityStock(&kStock); },
            [this] { m_number = IsStockCDR(kIndexKind); },
            [this] { m_number = IsStockCDR(kReceipt); },
            [this] { m_number = IsStockCDR(&kReceipt); },
            [this] { m_number = IsStockHLT(kReceipt); },
            [this] { m_number = IsStockHLT(&kReceipt); },
            [this] { m_number = IsStockKCB(kStock); },
            [this] { m_number = IsStockKCB(&kStock); },
            [this] { m_yes = IsFutureIdxByComm(&kFuture); },
            [this] {
                tagYCommodityReference future = kFuture;
                m_yes = IsUnilateral(future);
            },
            [this] { m_yes = IsLarkenEyeMarketIndex(kStock); },
            [this] { m_yes = IsPerOpenTime(&kStock, kAuctionMinute); },
            [this] {
                short minutes[11];
                m_number = GetPerOpenTimeList(&kStock, minutes, static_cast<int>(std::size(minutes)));
            },
            [this] { m_yes = CYKLarkenRegModel::IsCanRegComref(kStock); },
            [this] {
                long first = 0, second = 0;
                m_number = CYKLarkenRegModel::GetCanRegMarketInfo(first, second);
            },
            [this] {
                tagSimExchStatusChnInfo status{};
                const _PrepairDataInfo reply{};
                m_yes = GetSimExchStatusChnInfo(&status, &reply);
            },
            [this] {
                wchar_t text[] = L"2,12";
                m_yes = Str2Block(text, &m_block);
            },
            [this] {
                wchar_t text[] = L"SH600000";
                m_yes = Str2Commodity(text, &m_key);
            },
            [this] { m_yes = Commodity2StrA(m_key, m_narrow); },
            [this] { m_yes = Commodity2StrW(m_key, m_wide); },
            [this] { m_yes = GetDefCommodity(&m_key); },
            [this] { m_yes = GetDefCommodityEx(&m_key); },
            [this] { m_yes = GetDefBlk(&m_block); },
            [this] {
                tagYCommodityReference keys[] = {kStock};
                m_yes = AddToSelfBlock(keys, 1);
            },
        };
    }

    std::vector<std::function<void()>> Rights() {
        return {
            [this] {
                short ids[] = {kSomeRight};
                m_yes = CheckRights(ids, 1, RIGHTSMODE_ANY);
            },
            [this] {
                short ids[] = {kSomeRight};
                m_yes = CheckTempRights(ids, 1, RIGHTSMODE_ANY);
            },
            [this] { m_yes = CheckRight(kSomeRight); },
            [this] { m_yes = CheckTempRights(kSomeRight); },
            [this] {
                short ids[32];
                m_number = GetRightsForExch(MARKET_HONGKONG, ids, static_cast<short>(std::size(ids)));
            },
            [this] {
                unsigned char markets[] = {MARKET_HONGKONG, 33};
                m_yes = CheckRightsForExch(markets, 2, RIGHTSMODE_ALL);
            },
            [this] { m_yes = CheckRightsForExch(MARKET_HONGKONG); },
            [this] { m_yes = CheckL2Right(&kStock); },
            [this] { m_number = GetLarkEyeRights(); },
            [this] { m_number = GetHideFuncObjCflg(); },
            [this] {
                wchar_t name[] = L"ddx";
                m_yes = IsLarkenEyeFormula(name);
            },
        };
    }

    std::vector<std::function<void()>> Environment() {
        return {
            [this] { m_number = GetCycDays(); },
            [this] { m_number = GetCycMins(); },
            [this] { m_yes = CurrentUserIsGuest(); },
            [this] { m_yes = SyncIsEnabled(); },
            [this] { m_number = GetServiceType(); },
            [this] { m_yes = CheckLarkEyeInfoShow(); },
            [this] { m_number = GetSimConnStat(); },
            [this] { m_number = static_cast<long>(GetClientVersion()); },
            [this] { m_yes = IsOnline(); },
            [this] { m_number = YkGetWebZXFlag(); },
            [this] { m_yes = ApplyColIsShow(BLOCKKIND_SELF_SELECTED, kStockGroup); },
            [] { DoPluginCmd(L"tour", L"hello", L""); },
            [this] {
                _IConfigFuncs* config = nullptr;
                GetModuleInterface(MODID_CONFIG, reinterpret_cast<void**>(&config));
                ImportSetUpTradeCfg(config, L"C:\\no such folder\\");
            },
            [] {
                char path[MAX_PATH] = "$APPDATA\\tour.ini";
                YkGetFullPathA(path, MAX_PATH);
            },
            [] {
                wchar_t path[MAX_PATH] = L"$APPDATA\\tour.ini";
                YkGetFullPathW(path, MAX_PATH);
            },
            [] { ForceRedrawWindow(nullptr); },
            // Each of these two waits for the user or changes the whole system, so the tour only links them.
            [this] { m_browse = BrowseFolder; },
            [this] { m_setProxy = YkSetWinetProxy; },
            [] { ReInitSmartKB(); },
            [] { RegistSmartKB(L"tour"); },
            [] {
                tagSmartKBItemList into, from;
                MergeSmartKBSupport(&into, from, 0, 0);
            },
            [] {
                tagSmartKBItemList into, from;
                MergeSmartKBSupportFront(&into, from, 0, 0);
            },
        };
    }

    std::vector<std::function<void()>> Logs() {
        return {
            [] { OutputDebugMsg(L"tour"); },
            [] { OutputDebugMsg(L"tour", L"text"); },
            [] { OutputDebugMsg(L"tour", 5); },
            [] { OutputDebugMsg(L"tour", 0.5); },
            [] {
                OutputDebugMsg(L"tour", tagPOINT{1, 2});
            },
            [] {
                OutputDebugMsg(L"tour", tagRECT{1, 2, 3, 4});
            },
            [] { OutputDebugMsg(L"tour", HWND{}); },
            [] { OutputDebugMsg(L"tour", 5UL); },
            [] { WriteOPLog(L"tour", L"every helper"); },
            [this] { CreateUpFileMd5(m_narrow); },
            [] { CheckInUserOpLog(); },
            [] { CheckInContactLog(); },
            [] { CheckInMailLog(); },
        };
    }

    std::vector<std::function<void()>> Texts() {
        return {
            [] {
                char text[] = "a,b";
                MAINDTLA pieces{};
                splitStringA(text, &pieces, ',');
            },
            [] {
                wchar_t text[] = L"a,b";
                MAINDTLW pieces{};
                splitStringW(text, &pieces, L',');
            },
            [] {
                char text[] = "1,2";
                MAINDTLLONG values{};
                splitStringToLongA(text, &values, ',');
            },
            [] {
                wchar_t text[] = L"1,2";
                MAINDTLLONG values{};
                splitStringToLongW(text, &values, L',');
            },
            [this] {
                long values[] = {1, 22};
                bindStringFromLongA(m_narrow, values, 2, ',');
            },
            [this] {
                long values[] = {1, 22};
                bindStringFromLongW(m_wide, values, 2, L',');
            },
            [] {
                char text[] = "3=abc";
                tagMyStrParamA params[] = {{.id = 3}};
                GetAllStingByIdA(text, params, 1);
            },
            [] {
                wchar_t text[] = L"3=abc";
                tagMyStrParamW params[] = {{.id = 3}};
                GetAllStingByIdW(text, params, 1);
            },
            [this] { m_rate = SmartAvgPrice(1000, 10500, 10.5f); },
            [this] { m_rate = getPV(0.05, 1, 5, 100, 730, 1); },
            [this] {
                m_rate = getShouYi(98000, long_to_londate(20240101, 0), long_to_londate(20240701, 0), 1, 0, 100000, 0,
                                   BONDKIND_DISCOUNT);
            },
        };
    }

    std::vector<std::function<void()>> Timing() {
        return {
            [] {
                CBenchmark own(BENCHMARK_TO_LOG);
                own.AddChecker(L"tour", L"%d", 1);
            },
            [] { CBenchmark::Get()->AddChecker(L"tour", L"%s", L"start"); },
            [this] { m_yes = CBenchmark::Get()->AddCheckerEx(L"tour", L"again"); },
            [] { CBenchmark::Get()->CheckPoint(L"tour", L"%s", L"lap"); },
            [] { CBenchmark::Get()->RemoveChecker(L"tour", L"%s", L"end"); },
            [] {
                CBenchmark::Get()->AddChecker(L"once", L"%s", L"start");
                CBenchmark::Get()->CheckOnce(L"once", L"%s", L"end");
            },
            [] {
                const CLocalBenchmark scope(L"scope", L"the tour");
                CLocalBenchmark copy(scope);
                copy = scope;
            },
        };
    }

    std::vector<std::function<void()>> Services() {
        return {
            [] {
                std::wstring address = L"http://example.com/?broker=[M:QSID]";
                MacroReplace(address);
            },
            [] { ReSetProdApplied(L"SH_600000_7=1", 13); },
            [this] {
                std::vector<tagYCommodityReference> list;
                m_number = GetAppliedStklist(kSomeProduct, list);
            },
            [this] {
                tagYCommodityReference key = kStock;
                tagTempRightParam record;
                m_yes = GetApplyMailParam(key, kSomeProduct, record);
            },
            [] { CCdrInfo().LoadCdrInfo(); },
            [this] {
                CCdrInfo info;
                const CCdrInfo copy(info);
                std::wstring text;
                m_yes = info.GetCdrField(&kReceipt, CDRFIELD_KIND, text);
            },
        };
    }

    tagYkDateTime m_day{};
    tagYCommodityReference m_key = kStock;
    tagYBlockInfo m_block{};
    char m_narrow[COMMODITY_TEXT_ROOM + 1] = {};
    wchar_t m_wide[COMMODITY_TEXT_ROOM + 1] = {};
    long m_number = 0;
    bool m_yes = false;
    double m_rate = 0;
    int (*m_browse)(HWND, const wchar_t*, wchar_t*) = nullptr;
    int (*m_setProxy)(unsigned char, _tagProxyInfo*) = nullptr;
};

} // namespace

// Answers how many helpers the tour called.
extern "C" __declspec(dllexport) int RunHelperTour() {
    return HelperTour().Run();
}
