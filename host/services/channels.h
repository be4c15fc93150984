// The channels of the simulated exchanges.
#pragma once

#include "host/sample_host.h"

#include <plinth/host/channels.h>
#include <plinth/host/data_replies.h>

namespace host {

class Channels : public Service {
public:
    explicit Channels(SampleHost& host);

    std::vector<tagChannel> channels{{CONNECTIONSTATE_CONNECTED}, {CONNECTIONSTATE_CONNECTED}};
};

} // namespace host
