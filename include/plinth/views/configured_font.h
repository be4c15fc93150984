// A font of the current font scheme, made and freed through the configuration service.
#pragma once

#include <plinth/base.h>

namespace plinth {

class PLINTH_API ConfiguredFont {
public:
    ConfiguredFont() = default;
    // A copy starts without a font.
    ConfiguredFont(const ConfiguredFont&) {}
    ConfiguredFont& operator=(const ConfiguredFont& other);
    ~ConfiguredFont() { Free(); }

    // Replaces the font held. Without the service there is none afterwards.
    void Make(DWORD id, DWORD defaultId, const wchar_t* name = nullptr);
    void Free();

    operator HFONT() const { return m_font; }

private:
    HFONT m_font = nullptr;
};

} // namespace plinth
