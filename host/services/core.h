// The host core, the login table, the price-warning list and the log upload: all of which only take note.
#pragma once

#include "host/sample_host.h"

#include <plinth/helpers/commodity_key.h>
#include <plinth/host/core_table.h>

namespace host {

class Core : public Service {
public:
    explicit Core(SampleHost& host);

    HWND mainWindow = nullptr;
    tagClientVersion version{.major = 1, .minor = 0, .build = 1};

    struct PluginCommand {
        std::wstring plugin, command, parameter;
        bool operator==(const PluginCommand&) const = default;
    };
    struct Upload {
        std::wstring path;
        std::string name, tag;
        DWORD sizeLimit;
    };
    std::vector<long> guides;
    std::vector<PluginCommand> pluginCommands;
    std::vector<tagYCommodityReference> warnings;
    std::vector<Upload> uploads;
};

} // namespace host
