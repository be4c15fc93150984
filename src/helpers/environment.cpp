// The questions about the environment that the host answers.
#include <plinth/helpers/environment.h>

#include "frame/host_lists.h"
#include "frame/host_services.h"

#include <plinth/host/channels.h>
#include <plinth/host/core_table.h>
#include <plinth/host/data_replies.h>
#include <plinth/host/data_table.h>

#include <classlib/boundary.h>

using namespace plinth;

namespace {

std::vector<tagChannel> Channels(const _IDataInterface* data) {
    // A host may count on this much room, whatever number it gave.
    constexpr long kLeastRoom = 100;
    tagChannelList list;
    HostCall(data, &_IDataInterface::GetInfo, INFOCMD_CHANNELS, &list);
    if (list.count <= 0)
        return {};
    std::vector<tagChannel> channels(std::max(list.count, kLeastRoom));
    list.items = channels.data();
    HostCall(data, &_IDataInterface::DoInfoCmd, INFOCMD_CHANNELS, &list);
    channels.resize(ClampCount(list.count, channels.size()));
    return channels;
}

} // namespace

int GetSimConnStat() {
    const auto* data = HostTable<_IDataInterface>();
    if (!Offers(data, &_IDataInterface::GetInfo))
        return OBJR_NOSERVICE;
    return util::Guarded(SIMCONN_NONE, [data] {
        const std::vector<tagChannel> channels = Channels(data);
        const auto connected = std::ranges::count(channels, CONNECTIONSTATE_CONNECTED, &tagChannel::state);
        if (connected == 0)
            return SIMCONN_NONE;
        return connected == std::ssize(channels) ? SIMCONN_ALL : SIMCONN_SOME;
    });
}

unsigned long GetClientVersion() {
    constexpr DWORD kMinorsPerMajor = 100;
    constexpr int kBuildBits = 16;
    tagClientVersion version{};
    HostCall(HostTable<_IHostCore>(), &_IHostCore::GetClientVersion, &version);
    return ((version.major * kMinorsPerMajor + version.minor) << kBuildBits) + version.build;
}

bool IsOnline() {
    return HostCall(FactoryOf(HostTable<_IMarketIntra>()), &_IObjFactoryFuncs::IsOnline);
}

void DoPluginCmd(const wchar_t* plugin, const wchar_t* command, const wchar_t* parameter) {
    HostCall(HostTable<_IHostCore>(), &_IHostCore::DoPluginCmd, plugin, command, parameter);
}
