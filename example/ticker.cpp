// A module with one view, which shows a stock's last price and refreshes it as often as the settings say.
#include <plinth/views.h>

#include <util/draw.h>

namespace {

constexpr tagYCommodityReference kStock{.market = MARKET_SHANGHAI, .code = "600000"};
constexpr WORD kLastPriceField = 6;
constexpr int kDefaultIntervalMs = 1000;

class TickerView : public CYBaseView {
public:
    ~TickerView() override { KillYkTimer(m_timer); }

    long StartUp(tagObjStartup* startup) override {
        if (!Create(L"", WS_CHILD | WS_VISIBLE, startup->rect, FromHandle(startup->parentWindow), 0))
            return OBJR_FAILED;
        m_timer = SetYkTimer(0, GetLongInt(L"Ticker", L"IntervalMs", kDefaultIntervalMs, CFGTYPE_GLOBAL));
        return OBJR_OK;
    }

protected:
    void OnYkTimer(unsigned, unsigned) override {
        m_price = {.id = kLastPriceField};
        m_pICalc->GetFieldTexts(&kStock, 1, &m_price, 1, nullptr);
        SetWindowText(m_price.text);
        Invalidate();
    }

    void OnDraw(CDC* dc) override {
        YKDRAWFUN::DrawTextW(*dc, m_price.text, GetClientRect(), m_price.color, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

private:
    unsigned m_timer = 0;
    tagFieldShowValue m_price{};
};

} // namespace

// The caller deletes the view.
extern "C" __declspec(dllexport) CFunctionObjEx* CreateTicker() {
    return new TickerView;
}
