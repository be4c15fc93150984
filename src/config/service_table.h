// What the application object needs of the configuration service.
#pragma once

// Fills the four tables and stores the address of the main one.
void InitConfigFuncs(void** out);
long ReleaseConfigOnExit();
