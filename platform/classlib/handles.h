// Owning types for Windows handles, and a guard for anything else that must be undone.
#pragma once

#include <classlib/base.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace util {

template <auto Close>
struct HandleCloser {
    template <class Handle>
    void operator()(Handle handle) const noexcept {
        Close(handle);
    }
};

template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser<Close>>;

using UniqueHandle = Unique<HANDLE, &::CloseHandle>;
using UniqueMenu = Unique<HMENU, &::DestroyMenu>;
using UniqueIcon = Unique<HICON, &::DestroyIcon>;
using UniqueMemoryDC = Unique<HDC, &::DeleteDC>;
using UniqueGlobal = Unique<HGLOBAL, &::GlobalFree>;
template <class Handle>
using UniqueGdi = Unique<Handle, &::DeleteObject>;

// File functions report failure as INVALID_HANDLE_VALUE; this turns it into an empty owner.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Runs an action when the scope ends.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

} // namespace util
