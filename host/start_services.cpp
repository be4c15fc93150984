/*
 * Calls the host's Get once for each service type and drops what it returns, so the calls count
 * only for what Get does on the way. Other code reaches a service through the same template, as
 * the terminal window does with Core when it sets the main window.
 */
#include "host/sample_host.h"

#include "host/services/account.h"
#include "host/services/active_view.h"
#include "host/services/address_book.h"
#include "host/services/block_dialogs.h"
#include "host/services/blocks.h"
#include "host/services/channels.h"
#include "host/services/client_info.h"
#include "host/services/core.h"
#include "host/services/data_feed.h"
#include "host/services/draw_lines.h"
#include "host/services/history.h"
#include "host/services/mail_objects.h"
#include "host/services/mail_store.h"
#include "host/services/market.h"
#include "host/services/notifier.h"
#include "host/services/page_store.h"
#include "host/services/quotes.h"
#include "host/services/smart_keyboard.h"
#include "host/services/timers.h"
#include "host/services/trading.h"

namespace host {

// The calls run in alphabetical order of the type names, which tells nothing of how the services
// depend on one another.
void StartServices(SampleHost& host) {
    host.Get<Account>();
    host.Get<ActiveView>();
    host.Get<AddressBook>();
    host.Get<AttachmentDialogs>();
    host.Get<BlockDialogs>();
    host.Get<Blocks>();
    host.Get<Channels>();
    host.Get<ClientInfo>();
    host.Get<Core>();
    host.Get<DataFeed>();
    host.Get<DrawLines>();
    host.Get<History>();
    host.Get<MailStore>();
    host.Get<MailWindows>();
    host.Get<Market>();
    host.Get<Notifier>();
    host.Get<PageStore>();
    host.Get<Quotes>();
    host.Get<SmartKeyboard>();
    host.Get<Timers>();
    host.Get<Trading>();
}

} // namespace host
