// The data table's information command on the channels of the simulated exchanges.
#pragma once

#include <plinth/base.h>

inline constexpr DWORD INFOCMD_CHANNELS = 102; // tagChannelList, for both steps

struct tagChannel {
    BYTE state; // CONNECTIONSTATE_CONNECTED, or another state.
    BYTE hostData[917];
};
PLINTH_ASSERT_SIZE(tagChannel, 918);

struct tagChannelList {
    long count = 0;
    tagChannel* items = nullptr;
};
PLINTH_ASSERT_SIZE32(tagChannelList, 8);
