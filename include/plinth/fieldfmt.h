// Quote-field formatting and sign marks.
//
// The table's slots answer 1 on success, and -1 while the host lacks its data dictionary or the configuration table.
// A record that cannot be filled stays as the caller passed it: that of an unknown commodity, of an unusable value or
// of a field without a name, and all that follow an overlong text in its row. A page name chooses the colours and may
// be null; changed colours show only after ClearColorCache.
#pragma once

#include <plinth/fieldfmt/field_options.h>
#include <plinth/fieldfmt/field_records.h>
#include <plinth/fieldfmt/field_table.h>
#include <plinth/fieldfmt/names_view.h>
#include <plinth/fieldfmt/sign_marks.h>
