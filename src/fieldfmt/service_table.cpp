#include "fieldfmt/service_table.h"

#include <plinth/fieldfmt/field_table.h>

void GetFieldFormatInterface(void** out) {
    static _ICalcuFieldFuns table{.cbSize = sizeof(_ICalcuFieldFuns)};
    *out = &table;
}
