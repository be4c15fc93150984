// Small questions about the terminal's environment.
#pragma once

#include <plinth/base.h>

PLINTH_API bool IsOnline();
