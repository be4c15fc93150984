#include <plinth/views/configured_font.h>

#include "frame/host_services.h"

#include <plinth/funcobj/function_obj_ex.h>

#include <utility>

namespace plinth {
namespace {

// A tip is no function object, and may be shown before any has fetched the table.
const _IFontFuncs* FontService() {
    return SubTable(CachedTable(CFunctionObjEx::m_pIConfig), &_IConfigFuncs::pFont);
}

} // namespace

ConfiguredFont& ConfiguredFont::operator=(const ConfiguredFont& other) {
    if (this != &other)
        Free();
    return *this;
}

void ConfiguredFont::Make(DWORD id, DWORD defaultId, const wchar_t* name) {
    Free();
    HostCall(FontService(), &_IFontFuncs::CreateFont, &m_font, id, defaultId, name);
}

void ConfiguredFont::Free() {
    // Without the slot the font stays, as it does without the service.
    if (const _IFontFuncs* fonts = m_font ? FontService() : nullptr; Offers(fonts, &_IFontFuncs::DeleteFont))
        HostCall(fonts, &_IFontFuncs::DeleteFont, std::exchange(m_font, nullptr));
}

} // namespace plinth
