#include <util/font.h>

#include <classlib/handles.h>
#include <util/fixed_text.h>

#include <cmath>
#include <string>

namespace {

// Negative, because points measure the characters and not their cell.
int HeightOf(float points) {
    constexpr float kPointsPerInch = 72;
    constexpr float kLargestPoints = 1638; // the limit of the system's font dialog
    if (!(points > 0 && points <= kLargestPoints))
        return 0;
    const util::UniqueMemoryDC screen(CreateCompatibleDC(nullptr));
    return -std::lround(points * static_cast<float>(GetDeviceCaps(screen.get(), LOGPIXELSY)) / kPointsPerInch);
}

} // namespace

HFONT Y_CreateFont(const tagYFontDes& font) {
    const std::wstring faceName(util::FieldText(font.faceName));
    return CreateFontW(HeightOf(font.points), font.width, font.escapement, font.orientation, font.weight, font.italic,
                       font.underline, font.strikeOut, font.charSet, font.outPrecision, font.clipPrecision,
                       font.quality, font.pitchAndFamily, faceName.c_str());
}

void Y_DeleteFont(HFONT font) {
    if (font)
        DeleteObject(font);
}
