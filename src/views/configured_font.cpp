#include <plinth/views/configured_font.h>

#include "frame/host_services.h"

#include <plinth/funcobj/function_obj_ex.h>

#include <utility>

namespace plinth {
namespace {

// A tip is no function object, and may be shown before any has fetched the table.
const _IFontFuncs* FontService() {
    const _IConfigFuncs* config = CachedTable(CFunctionObjEx::m_pIConfig);
    return config ? config->pFont : nullptr;
}

} // namespace

ConfiguredFont& ConfiguredFont::operator=(const ConfiguredFont& other) {
    if (this != &other)
        Free();
    return *this;
}

void ConfiguredFont::Make(DWORD id, DWORD defaultId, const wchar_t* name) {
    Free();
    if (const _IFontFuncs* fonts = FontService())
        fonts->CreateFont(&m_font, id, defaultId, name);
}

void ConfiguredFont::Free() {
    if (const _IFontFuncs* fonts = m_font ? FontService() : nullptr)
        fonts->DeleteFont(std::exchange(m_font, nullptr));
}

} // namespace plinth
