#include "config/service_table.h"

#include "config/facade.h"

#include <classlib/boundary.h>
#include <plinth/frame/results.h>

#include <algorithm>

using util::GuardedSlot;

namespace {

long ConfigNotSupported() {
    return OBJR_NOTSUPPORTED;
}

// Constant-initialised, because the application object hands the tables out before any other static is built.
constinit _IIniFuncs g_iniTable{
    .cbSize = sizeof(_IIniFuncs),
    .WriteLongInt = GuardedSlot<&YConfigManager::WriteLongInt, OBJR_FAILED>,
    .WriteLongString = GuardedSlot<&YConfigManager::WriteLongString, OBJR_FAILED>,
    .GetLongInt = &YConfigManager::GetLongInt,
    .GetLongString = GuardedSlot<&YConfigManager::GetLongString, 0>,
    .GetLongSection = GuardedSlot<&YConfigManager::GetLongSection, 0>,
    .DeleteLongSection = GuardedSlot<&YConfigManager::DeleteLongSection, OBJR_FAILED>,
    .WriteLongSection = GuardedSlot<&YConfigManager::WriteLongSection, OBJR_FAILED>,
    .GetLongSectionNames = GuardedSlot<&YConfigManager::GetLongSectionNames>,
    .WriteLongAllString = GuardedSlot<&YConfigManager::WriteLongAllString>,
};

constinit _IColorFuncs g_colorTable{
    .cbSize = sizeof(_IColorFuncs),
    .GetColor = GuardedSlot<&YConfigManager::GetColor>,
    .GetRGColor = GuardedSlot<&YConfigManager::GetRGColor, 0>,
    .GetRGColorEx = GuardedSlot<&YConfigManager::GetRGColorEx>,
    .GetColorFromGroup = GuardedSlot<&YConfigManager::GetColorFromGroup>,
    .GetSelfColor = GuardedSlot<&YConfigManager::GetSelfColor>,
    .WriteSelfColor = GuardedSlot<&YConfigManager::WriteSelfColor>,
    .GetColorGroups = GuardedSlot<&YConfigManager::GetColorGroups>,
};

constinit _IFontFuncs g_fontTable{
    .cbSize = sizeof(_IFontFuncs),
    .GetDefFontCharSet = GuardedSlot<&YConfigManager::GetDefFontCharSet>,
    .GetDefFontName = GuardedSlot<&YConfigManager::GetDefFontName>,
    .GetLogFont = GuardedSlot<&YConfigManager::GetLogFont, OBJR_FAILED>,
    .CreateFont = GuardedSlot<&YConfigManager::CreateFont>,
    .DeleteFont = GuardedSlot<&YConfigManager::DeleteFont>,
    .GetSchemes = GuardedSlot<&YConfigManager::GetSchemes>,
    .GetCurSchemeId = GuardedSlot<&YConfigManager::GetCurSchemeId>,
    .SetCurSchemeId = GuardedSlot<&YConfigManager::SetCurSchemeId>,
    .GetSelfFont = GuardedSlot<&YConfigManager::GetSelfFont>,
    .WriteSelfFont = GuardedSlot<&YConfigManager::WriteSelfFont>,
    .SetLanguage = GuardedSlot<&YConfigManager::SetLanguage>,
};

constinit _IConfigFuncs g_mainTable{
    .cbSize = sizeof(_IConfigFuncs),
    .Init = GuardedSlot<&YConfigManager::Init, OBJR_FAILED>,
    .Release = GuardedSlot<&YConfigManager::Release>,
    .pColor = &g_colorTable,
    .pIni = &g_iniTable,
    .pFont = &g_fontTable,
};

} // namespace

_IConfigFuncs& plinth::ConfigTable() {
    return g_mainTable;
}

void InitConfigFuncs(void** out) {
    std::ranges::fill(g_mainTable.notOffered, &ConfigNotSupported);
    std::ranges::fill(g_colorTable.notOffered, &ConfigNotSupported);
    std::ranges::fill(g_fontTable.notOffered, &ConfigNotSupported);
    *out = &g_mainTable;
}

long ReleaseConfigOnExit() {
    return g_mainTable.Release();
}
