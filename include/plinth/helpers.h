// Helper functions on dates, commodities, rights, the environment, logs, strings and bonds.
#pragma once

#include <plinth/helpers/benchmark.h>
#include <plinth/helpers/bonds.h>
#include <plinth/helpers/cdr_info.h>
#include <plinth/helpers/commodities.h>
#include <plinth/helpers/commodity_key.h>
#include <plinth/helpers/date_time.h>
#include <plinth/helpers/dates.h>
#include <plinth/helpers/environment.h>
#include <plinth/helpers/logs.h>
#include <plinth/helpers/macros.h>
#include <plinth/helpers/product_applications.h>
#include <plinth/helpers/rights.h>
#include <plinth/helpers/smart_keyboard.h>
#include <plinth/helpers/strings.h>
#include <plinth/helpers/system.h>
