// The formatting service's start-up, and the two host tables that it keeps from then on.
#pragma once

#include "frame/host_calls.h"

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

// The two slots of the data table that the formatter calls. One that the host leaves empty answers as a missing table.
class DictionaryCalls {
public:
    explicit DictionaryCalls(const _IDataInterface* table) : m_table(table) {}

    long GetFieldRecords(const tagYCommodityReference* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields) const {
        return HostCall(m_table, &_IDataInterface::GetFieldRecords, keys, nKeys, recs, nFields);
    }
    bool CheckCommodity(tagYCommodityReference* key) const {
        return HostCall(m_table, &_IDataInterface::CheckCommodity, key);
    }

private:
    const _IDataInterface* m_table;
};

// Both need a successful InitFieldFormat.
DictionaryCalls Dictionary();
const _IConfigFuncs* Configuration();

} // namespace plinth::fields
