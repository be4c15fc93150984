// The drawing-line service, and the chart view that shows its lines.
#pragma once

#include "host/services/notifier.h"

#include <plinth/host/draw_line_table.h>
#include <plinth/host/mail_objects.h>

namespace host {

class DrawLines : public Service {
public:
    explicit DrawLines(SampleHost& host);

    tagDrawLineRec& Add(const tagYCommodityReference& key, WORD kind, std::wstring text);
    std::vector<tagDrawLineRec> LinesOf(const tagYCommodityReference& key) const;

    std::vector<tagDrawLineRec> lines;

private:
    long Import(const tagYCommodityReference& key, std::string_view entries);
};

// Becomes the active view when "TECH" is opened. It holds one chart and draws nothing.
class ChartView : public Service, public CFunctionObjEx {
public:
    class Chart : public CFunctionObjEx {
    public:
        using CFunctionObjEx::CFunctionObjEx;
        long SetParam(unsigned long id, void* value) override;

        std::optional<tagDrawBlock> drawBlock;
        WORD drawLineMode = 0;
    };

    explicit ChartView(SampleHost& host);

    long GetParam(unsigned long id, void* value) override;

    tagYCommodityReference commodity{};
    Chart chart{this};

private:
    void Open(const OpenedView& view);
};

} // namespace host
