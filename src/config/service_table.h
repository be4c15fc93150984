// What the application object needs of the configuration service.
#pragma once

#include <plinth/config/config_table.h>

// Fills the four tables and stores the address of the main one.
void InitConfigFuncs(void** out);
long ReleaseConfigOnExit();

namespace plinth {

_IConfigFuncs& ConfigTable();

} // namespace plinth
