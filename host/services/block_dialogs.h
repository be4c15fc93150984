// The objects through which the user adds commodities to a block or deletes them. Here they ask nobody.
#pragma once

#include "host/services/blocks.h"

namespace host {

class BlockDialogs : public Service {
public:
    explicit BlockDialogs(SampleHost& host);

    // What the user would do, and the block that is meant when the caller names none.
    bool confirms = true;
    WORD currentBlock = 1;

    // The parent window of each dialog that was started.
    std::vector<HWND> parentWindows;
};

} // namespace host
