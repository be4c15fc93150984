// Quote-field formatting and sign marks.
#pragma once

#include <plinth/fieldfmt/field_records.h>
#include <plinth/fieldfmt/field_table.h>
