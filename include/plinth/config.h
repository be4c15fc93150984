// Settings, colours, fonts and keyboard shortcuts.
#pragma once

#include <plinth/config/config_table.h>
#include <plinth/config/config_types.h>
#include <plinth/config/shortcut_map.h>
