#include "webbridge/clipboard.h"

#include <classlib/handles.h>
#include <util/code_page.h>
#include <util/text.h>

#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) : m_open(OpenClipboard(owner)) {}
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() {
        if (m_open)
            CloseClipboard();
    }

    explicit operator bool() const { return m_open; }
    bool Has(UINT format) const { return m_open && IsClipboardFormatAvailable(format); }

    std::string Bytes(UINT format) const {
        const HANDLE block = m_open ? GetClipboardData(format) : nullptr;
        const auto* const bytes = static_cast<const char*>(block ? GlobalLock(block) : nullptr);
        if (!bytes)
            return {};
        const util::ScopeExit unlock([block] { GlobalUnlock(block); });
        return {bytes, GlobalSize(block)};
    }

private:
    bool m_open;
};

UINT HtmlFormat() {
    static const UINT format = RegisterClipboardFormatW(L"HTML Format");
    return format;
}

std::string HtmlClipboardText(const std::string& fragment) {
    constexpr size_t kHeaderSize = 97;
    constexpr std::string_view kOpening = "<html><body>\r\n<!--StartFragment-->";
    constexpr std::string_view kClosing = "<!--EndFragment-->\r\n</body></html>";
    const auto start = static_cast<unsigned>(kHeaderSize + kOpening.size());
    const auto end = static_cast<unsigned>(start + fragment.size());
    const std::wstring header =
        util::Format(L"Version:0.9\r\nStartHTML:%08u\r\nEndHTML:%08u\r\nStartFragment:%08u\r\nEndFragment:%08u\r\n",
                     unsigned{kHeaderSize}, end + unsigned{kClosing.size()}, start, end);
    return T2C(header).append(kOpening).append(fragment).append(kClosing);
}

std::optional<CLSID> FindEncoder(std::wstring_view mimeType) {
    UINT count = 0;
    UINT bytes = 0;
    Gdiplus::GetImageEncodersSize(&count, &bytes);
    // The records are followed by the texts that they point to.
    std::vector<Gdiplus::ImageCodecInfo> encoders(bytes / sizeof(Gdiplus::ImageCodecInfo) + 1);
    if (Gdiplus::GetImageEncoders(count, bytes, encoders.data()) != Gdiplus::Ok)
        return std::nullopt;
    for (const auto& encoder : std::span(encoders).first(count)) {
        if (util::EqualsNoCase(encoder.MimeType, mimeType))
            return encoder.Clsid;
    }
    return std::nullopt;
}

bool SaveBitmap(HBITMAP handle, const wchar_t* path, SIZE* size) {
    auto encoder = FindEncoder(L"image/" + std::wstring(YK_TrimLeftMW(PathFindExtensionW(path), L".")));
    if (!encoder)
        encoder = FindEncoder(L"image/jpeg");
    if (!encoder)
        return false;
    Gdiplus::Bitmap bitmap(handle, nullptr);
    if (size)
        *size = {static_cast<LONG>(bitmap.GetWidth()), static_cast<LONG>(bitmap.GetHeight())};
    return bitmap.Save(path, &*encoder, nullptr) == Gdiplus::Ok;
}

util::UniqueGlobal CopyToBlock(const void* data, DWORD size) {
    util::UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
    void* const bytes = block ? GlobalLock(block.get()) : nullptr;
    if (!bytes)
        return nullptr;
    std::memcpy(bytes, data, size);
    GlobalUnlock(block.get());
    return block;
}

} // namespace

BOOL CanPasteBitmapOnly(HWND owner) {
    const OpenedClipboard clipboard(owner);
    if (!clipboard.Has(CF_BITMAP))
        return FALSE;
    // Some programs put an empty text beside their picture; the other formats then do not count.
    if (clipboard.Has(CF_TEXT))
        return clipboard.Bytes(CF_TEXT)[0] == '\0';
    return !clipboard.Has(CF_UNICODETEXT) && !clipboard.Has(HtmlFormat());
}

BOOL SaveClipboardBitmapToFile(HWND owner, const wchar_t* path, SIZE* size) {
    const OpenedClipboard clipboard(owner);
    const auto bitmap = static_cast<HBITMAP>(clipboard ? GetClipboardData(CF_BITMAP) : nullptr);
    // Starts nest, so this does no harm in a host that has started GDI+ itself.
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    if (!bitmap || !path || Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return FALSE;
    const util::ScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });
    return SaveBitmap(bitmap, path, size);
}

BOOL SetClipboardHtml(HWND owner, const wchar_t* fragment) {
    if (util::ViewOf(fragment).empty())
        return FALSE;
    const std::string text = HtmlClipboardText(T2C(fragment, CP_UTF8));
    return SetClipboardDataOf(owner, HtmlFormat(), text.c_str(), static_cast<DWORD>(text.size() + 1));
}

BOOL GetClipboardDataOf(HWND owner, UINT format, void* buffer, DWORD* size) {
    const OpenedClipboard clipboard(owner);
    if (!size || !clipboard.Has(format))
        return FALSE;
    const std::string bytes = clipboard.Bytes(format);
    *size = static_cast<DWORD>(buffer ? bytes.copy(static_cast<char*>(buffer), *size) : bytes.size());
    return TRUE;
}

BOOL IsClipboardFormatReady(HWND owner, UINT format) {
    return OpenedClipboard(owner).Has(format);
}

BOOL SetClipboardDataOf(HWND owner, UINT format, const void* data, DWORD size) {
    const OpenedClipboard clipboard(owner);
    if (!clipboard || !EmptyClipboard())
        return FALSE;
    if (!data)
        return TRUE;
    if (size == 0)
        return SetClipboardData(format, const_cast<void*>(data)) != nullptr;
    util::UniqueGlobal block = CopyToBlock(data, size);
    if (!block || !SetClipboardData(format, block.get()))
        return FALSE;
    std::ignore = block.release(); // The clipboard owns it now.
    return TRUE;
}

BOOL ClearClipboard(HWND owner) {
    return SetClipboardDataOf(owner, 0, nullptr, 0);
}
