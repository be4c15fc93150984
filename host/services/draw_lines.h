// The drawing-line service: the lines that the user has drawn into charts.
#pragma once

#include "host/sample_host.h"

#include <plinth/host/draw_line_table.h>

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

} // namespace host
