#include "config/service_table.h"

#include <plinth/config/config_table.h>

void InitConfigFuncs(void** out) {
    static _IConfigFuncs table{.cbSize = sizeof(_IConfigFuncs),
                               .Init = [](auto, auto, auto, auto, auto, auto) { return 1L; },
                               .Release = [] { return 0L; }};
    *out = &table;
}

long ReleaseConfigOnExit() {
    return 0;
}
