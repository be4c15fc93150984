/*
 * Keeps the two host tables in globals that InitFieldFormat fills and the rest of the formatter
 * reads through Dictionary and Configuration.
 */
#include "fieldfmt/service_state.h"

#include "fieldfmt/code_names.h"
#include "fieldfmt/colors.h"
#include "frame/host_services.h"

namespace plinth::fields {
namespace {

bool g_initialized = false;
const _IConfigFuncs* g_config = nullptr;
const _IDataInterface* g_dictionary = nullptr;

void ForgetNamesAndColors() {
    ClearCodeNames();
    ClearColorCache();
}

} // namespace

int InitFieldFormat() {
    if (g_initialized)
        return OBJR_OK;
    g_config = HostTable<_IConfigFuncs>();
    // Without the first table the second is not asked for, so one test for null below covers both.
    g_dictionary = g_config ? HostTable<_IDataInterface>() : nullptr;
    if (!g_dictionary)
        return OBJR_ERROR;
    // Set only once both tables are there, so a failed call can be repeated.
    g_initialized = true;
    LoadCodeNames();
    return OBJR_OK;
}

DictionaryCalls Dictionary() {
    return DictionaryCalls(g_dictionary);
}

const _IConfigFuncs* Configuration() {
    return g_config;
}

} // namespace plinth::fields

CFieldCtrl::CFieldCtrl() {
    plinth::fields::ForgetNamesAndColors();
}

CFieldCtrl::~CFieldCtrl() {
    plinth::fields::ForgetNamesAndColors();
}
