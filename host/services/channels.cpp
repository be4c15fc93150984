#include "host/services/channels.h"

#include "host/services/data_feed.h"

namespace host {

Channels::Channels(SampleHost& host) {
    auto& feed = host.Get<DataFeed>();
    feed.OnQuery<tagChannelList>(INFOCMD_CHANNELS, [this](auto& list) { return AnswerCount(list, channels); });
    feed.OnCommand<tagChannelList>(INFOCMD_CHANNELS, [this](auto& list) { return AnswerItems(list, channels); });
}

} // namespace host
