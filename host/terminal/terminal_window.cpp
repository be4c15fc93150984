/*
 * Puts the terminal together: tabs on top, the board on the left, and the card over the depth pane
 * on the right, with a splitter between. A tab change collects the matching commodities from the
 * market and lists them on the board, whose choice then goes to the card through onChosen. That
 * link is made in the constructor, before Open creates the windows, because creating them already
 * shows the first list.
 */
#include "host/terminal/terminal_window.h"

#include "host/services/core.h"
#include "host/services/market.h"

#include <algorithm>

namespace host {
namespace {

constexpr SIZE kClientSize{1000, 560};
constexpr int kTabRowHeight = 28;
constexpr int kSmallestBoard = 200;
constexpr int kSmallestSide = 120;
constexpr DWORD kChildStyle = WS_VISIBLE | WS_CLIPSIBLINGS;

// Shenzhen's level 2, which the sample user has not bought.
constexpr short kDepthRight = 9;

enum ChildId : UINT { kTabsId = 1, kBoardId, kCardId, kDepthId, kSplitterId };

struct Page {
    const wchar_t* title;
    bool (*lists)(const tagYCommodityReference& key);
};

// The position in this table is also the tab's index. The filters are independent of one another,
// so a commodity may be on several pages or on none.
constexpr Page kPages[] = {
    {L"沪深Ａ股", [](const auto& key) { return key.kind == kStockKind; }},
    {L"科创板", [](const auto& key) { return key.kind == KIND_STAR_BOARD || key.kind == KIND_CDR; }},
    {L"指数", [](const auto& key) { return key.kind == KIND_INDEX; }},
    {L"基金债券",
     [](const auto& key) { return key.market != kFuturesMarket && (key.kind == kFundKind || key.kind == kBondKind); }},
    {L"港股", [](const auto& key) { return key.market == MARKET_HONGKONG; }},
    {L"期货", [](const auto& key) { return key.market == kFuturesMarket; }},
};

// The built-in font of the tabs is too small for Chinese.
void ConfigureTabFonts() {
    const _IIniFuncs& ini = *SampleHost::Config().pIni;
    ini.WriteLongString(L"FontCfg", L"CurFontType", L"sample", nullptr, CFGTYPE_GLOBAL);
    for (const wchar_t* fontId : {L"1", L"2"})
        ini.WriteLongString(L"font_sample", fontId, L"宋体,10.5,400,1", nullptr, CFGTYPE_GLOBAL);
}

} // namespace

TerminalWindow::TerminalWindow(SampleHost& host) : m_host(host) {
    // Written before the tab window is created in OnYkCreate.
    ConfigureTabFonts();
    m_board.onChosen = [this](const tagYCommodityReference& key) { m_card.Display(key); };
    m_depth.Require(kDepthRight);
}

bool TerminalWindow::Open() {
    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // kClientSize is what the panes should get; AdjustWindowRect adds caption and borders around
    // it, so the frame itself is larger than 1000 by 560.
    CRect frame({}, kClientSize);
    ::AdjustWindowRect(&frame, kStyle, FALSE);
    if (!CreateEx(0, nullptr, L"Plinth 示例终端", kStyle, frame, nullptr))
        return false;
    m_host.Get<Core>().mainWindow = m_hWnd;
    CenterWindow();
    ShowWindow(SW_SHOW);
    return true;
}

int TerminalWindow::OnYkCreate() {
    if (!m_tabs.Create(nullptr, kChildStyle, {}, this, kTabsId) ||
        !m_board.Create(nullptr, kChildStyle, {}, this, kBoardId) ||
        !m_card.Create(nullptr, kChildStyle, {}, this, kCardId) ||
        !m_depth.Create(nullptr, kChildStyle, {}, this, kDepthId) ||
        !m_splitter.Create(kChildStyle, {}, this, kSplitterId, SPLITTER_VERTICAL))
        return -1;

    // Added in the order of kPages, because ShowPage uses the selected tab's index to look up its
    // filter.
    for (const Page& page : kPages)
        m_tabs.AddTab(page.title);
    m_board.ReInitTabColor(&m_tabs);
    m_tabs.SetMyBordColor(m_frameColor);

    m_splitter.SetSplitterColor(m_frameColor);
    m_splitter.BindObj(&m_board, SPLITTER_LEFT, kSmallestBoard);
    m_splitter.BindObj(&m_card, SPLITTER_RIGHT, kSmallestSide);
    m_splitter.BindObj(&m_depth, SPLITTER_RIGHT, kSmallestSide);
    // Comes last, since it fills the board and, through onChosen, the card.
    ShowPage(m_tabs.GetCurSel());
    return 0;
}

const util::MessageMap* TerminalWindow::GetMessageMap() const {
    static const util::MessageMap map{
        CYBasePopWnd::GetMessageMap(),
        {util::OnMessage<WM_SIZE>(&TerminalWindow::OnResize),
         util::OnNotification(TCN_SELCHANGE, kTabsId, &TerminalWindow::OnPageChanged),
         util::OnNotification(NM_SPLITTERMOVED, kSplitterId, &TerminalWindow::OnSplitterMoved)}};
    return &map;
}

void TerminalWindow::OnResize(UINT, int width, int height) {
    // Here side is the x where the right column starts. That column keeps its width and the board
    // takes up the change, until the board's part would fall below 200: with a side width of 260,
    // a window of 1000 gives 740, but one of 400 gives 200, not 140.
    const int side = std::max(width - m_sideWidth, kSmallestBoard);
    // The card has a fixed height, so this is 28 + 292 = 320, and the depth pane gets what is left
    // below.
    const int cardBottom = kTabRowHeight + QuoteCard::Height();
    m_tabs.MoveWindow({0, 0, width, kTabRowHeight});
    m_board.MoveWindow({0, kTabRowHeight, side - m_splitter.GetThickness(), height});
    m_card.MoveWindow({side, kTabRowHeight, width, cardBottom});
    m_depth.MoveWindow({side, cardBottom, width, height});

    CRect bar;
    // Asked for only after the panes have been moved, so that the bar is placed for the new
    // layout.
    m_splitter.GetSplitterWndRect(bar, FALSE);
    m_splitter.MoveWindow(bar);
}

void TerminalWindow::OnPageChanged(NMHDR*, LRESULT*) {
    ShowPage(m_tabs.GetCurSel());
}

void TerminalWindow::OnSplitterMoved(NMHDR*, LRESULT*) {
    // Remembers the width that the user dragged to, so that the next resize keeps it.
    m_sideWidth = m_card.GetWindowRect().Width();
}

void TerminalWindow::ShowPage(int index) {
    std::vector<tagYCommodityReference> keys;
    for (const auto& [identity, commodity] : m_host.Get<Market>().Commodities()) {
        // The index is not checked, so it must be a valid position in kPages, 0 to 5.
        if (kPages[index].lists(commodity.key))
            keys.push_back(commodity.key);
    }
    // An empty list is passed on too; the board is then blank, and the card keeps the commodity it
    // showed before.
    m_board.List(std::move(keys));
}

} // namespace host
