// What the library expects of its host: the service tables, and the records that pass through them.
#pragma once

#include <plinth/host/account.h>
#include <plinth/host/address_book.h>
#include <plinth/host/block_queries.h>
#include <plinth/host/channels.h>
#include <plinth/host/client_info.h>
#include <plinth/host/core_table.h>
#include <plinth/host/data_replies.h>
#include <plinth/host/data_table.h>
#include <plinth/host/draw_line_table.h>
#include <plinth/host/dyn_warn_table.h>
#include <plinth/host/history_queries.h>
#include <plinth/host/login_table.h>
#include <plinth/host/mail_commands.h>
#include <plinth/host/mail_objects.h>
#include <plinth/host/mail_records.h>
#include <plinth/host/main_table.h>
#include <plinth/host/quote_requests.h>
#include <plinth/host/smart_kb_table.h>
#include <plinth/host/trade_requests.h>
#include <plinth/host/trade_table.h>
#include <plinth/host/view_attributes.h>
