// Helper functions on dates, commodities, rights, the environment, logs, strings and bonds.
#pragma once

#include <plinth/helpers/commodity_key.h>
#include <plinth/helpers/date_time.h>
#include <plinth/helpers/environment.h>
