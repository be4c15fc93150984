// The sample terminal's window: page tabs over a quote board and, beyond a splitter, the chosen commodity's panes.
#pragma once

#include "host/sample_host.h"
#include "host/terminal/board_view.h"
#include "host/terminal/quote_card.h"

namespace host {

class TerminalWindow : public CYBasePopWnd {
public:
    explicit TerminalWindow(SampleHost& host);

    // Creates the window and shows it.
    [[nodiscard]] bool Open();

protected:
    const util::MessageMap* GetMessageMap() const override;
    int OnYkCreate() override;

private:
    void OnResize(UINT type, int width, int height);
    void OnPageChanged(NMHDR* header, LRESULT* result);
    void OnSplitterMoved(NMHDR* header, LRESULT* result);
    void ShowPage(int index);

    static constexpr int kFirstSideWidth = 260;

    SampleHost& m_host;
    CYkPageTabObj m_tabs{this};
    BoardView m_board{this};
    QuoteCard m_card{this};
    Pane m_depth{this};
    CObjSplitter m_splitter{this};
    int m_sideWidth = kFirstSideWidth;
};

} // namespace host
