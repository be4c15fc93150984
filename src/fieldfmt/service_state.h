// The formatting service's start-up, and the two host tables that it keeps from then on.
#pragma once

#include <plinth/config/config_table.h>
#include <plinth/host/data_table.h>

// Empties the name lists and the colour cache when it is made, and again when it goes.
class CFieldCtrl {
public:
    CFieldCtrl();
    virtual ~CFieldCtrl();
};

namespace plinth::fields {

// OBJR_ERROR while the host lacks one of the tables; the next call asks again.
int InitFieldFormat();

// Both need a successful InitFieldFormat.
const _IDataInterface& Dictionary();
const _IConfigFuncs* Configuration();

} // namespace plinth::fields
