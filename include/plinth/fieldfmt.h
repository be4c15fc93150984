// Quote-field formatting and sign marks.
#pragma once

#include <plinth/fieldfmt/field_options.h>
#include <plinth/fieldfmt/field_records.h>
#include <plinth/fieldfmt/field_table.h>
#include <plinth/fieldfmt/names_view.h>
#include <plinth/fieldfmt/sign_marks.h>
