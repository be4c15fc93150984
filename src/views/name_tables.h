// The names by which settings and pages refer to objects, commands, icons and messages.
#pragma once

#include <plinth/views/name_id_converter.h>

#include <span>

namespace plinth {

// The order of the rows matters: where several names share an ID, the last one is the ID's own name.
using NameTable = std::span<const tagNameID>;

extern const NameTable kObjectNames;
extern const NameTable kCommandNames;
extern const NameTable kIconNames;
extern const NameTable kMessageNames;

} // namespace plinth
