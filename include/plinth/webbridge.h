// The bridge between embedded web pages and the terminal, and the windows that show such pages.
#pragma once

#include <plinth/webbridge/base_web_windows.h>
#include <plinth/webbridge/mail_attachment.h>
#include <plinth/webbridge/market_web_ctrl.h>
#include <plinth/webbridge/open_mail.h>
#include <plinth/webbridge/pending_requests.h>
#include <plinth/webbridge/web_call.h>
#include <plinth/webbridge/web_process.h>
#include <plinth/webbridge/yk_web_ctrl.h>
