// The fixture of every test that needs a host: the sample host, recording, in a folder of its own.
#pragma once

#include "support/scratch.h"

#include "host/sample_host.h"
#include "host/services/account.h"
#include "host/services/blocks.h"
#include "host/services/core.h"
#include "host/services/data_feed.h"
#include "host/services/market.h"
#include "host/services/notifier.h"
#include "host/services/object_factory.h"
#include "host/services/timers.h"

#include <gtest/gtest.h>

namespace host {
void PrintTo(const Message& message, std::ostream* out);
} // namespace host

namespace test {

using Messages = std::vector<host::Message>;
using Texts = std::vector<std::wstring>;

// Through `sample` a test sees what the host was asked (Calls, Spy, and the records that its services keep) and makes
// it misbehave (Withdraw, Hollow, ThrowFor, Fail, Replace, FailNthCall). Timers tick only when they are fired.
class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    // The key of a sample commodity, by a text such as "SH600000".
    tagYCommodityReference Key(std::wstring_view text) { return market.At(text).key; }
    // The members of a self-selected block, as such texts.
    Texts Members(WORD blockId);

    // Writes a setting into the store's image in memory.
    void Set(const wchar_t* section, const wchar_t* key, const std::wstring& value, DWORD type = CFGTYPE_TMPMEM,
             const wchar_t* name = nullptr);
    std::wstring Setting(const wchar_t* section, const wchar_t* key, DWORD type = CFGTYPE_TMPMEM);
    // Sets a colour of the current scheme, for the page of that name or for all.
    void SetColor(DWORD id, COLORREF color, const wchar_t* pageName = nullptr);

    // From now on, notes in keyTexts each market text and code that the host is handed to make a key of.
    void NoteKeyTexts();
    // The names of the slots among these that were called, in order.
    std::vector<std::string> CallsAmong(std::initializer_list<std::string_view> slots);

    // Delivers the replies and broadcasts that the host has queued.
    void Deliver() { sample.Get<host::MessageLoop>().RunPending(); }

    ScratchFolder folder;
    Texts keyTexts;
    host::SampleHost sample{{.folder = folder.Path(), .recording = true, .realTimers = false}};
    host::Account& account = sample.Get<host::Account>();
    host::Blocks& blocks = sample.Get<host::Blocks>();
    host::Core& core = sample.Get<host::Core>();
    host::DataFeed& feed = sample.Get<host::DataFeed>();
    host::Market& market = sample.Get<host::Market>();
    host::Notifier& notifier = sample.Get<host::Notifier>();
    host::ObjectFactory& factory = sample.Get<host::ObjectFactory>();
    host::Timers& timers = sample.Get<host::Timers>();
};

// A key as a text such as "SH600000".
std::wstring TextOf(const tagYCommodityReference& key);

} // namespace test
