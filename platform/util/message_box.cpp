#include <util/message_box.h>

#include <classlib/string.h>

#include <utility>

namespace {

util::MessageBoxPresenter g_presenter;

} // namespace

util::MessageBoxPresenter util::SetMessageBoxPresenter(MessageBoxPresenter presenter) {
    return std::exchange(g_presenter, std::move(presenter));
}

int YkMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style) {
    if (g_presenter)
        return g_presenter({owner, std::wstring(util::ViewOf(text)), std::wstring(util::ViewOf(caption)), style});
    // Without an owner the box would leave the terminal's windows usable underneath it.
    return ::MessageBoxW(owner ? owner : ::GetActiveWindow(), text, caption, style);
}
