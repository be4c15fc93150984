// The module's frame: entry points, module IDs, result codes and messages.
#pragma once

#include <plinth/frame/entry_points.h>
#include <plinth/frame/messages.h>
#include <plinth/frame/module_ids.h>
#include <plinth/frame/results.h>
