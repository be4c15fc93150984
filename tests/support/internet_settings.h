// Keeps a test's proxy away from the tests that run beside it.
#pragma once

#include <classlib/handles.h>
#include <classlib/string.h>

#include <stdexcept>

namespace test {

// While it lives, this process has empty user settings of its own in the registry.
class PrivateInternetSettings {
public:
    PrivateInternetSettings() {
        const Key root = Create(m_name.c_str());
        if (RegOverridePredefKey(HKEY_CURRENT_USER, root.get()) != ERROR_SUCCESS)
            throw std::runtime_error("cannot redirect the user's registry");
        Create(L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
    }
    PrivateInternetSettings(const PrivateInternetSettings&) = delete;
    PrivateInternetSettings& operator=(const PrivateInternetSettings&) = delete;
    ~PrivateInternetSettings() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_name.c_str());
    }

private:
    using Key = util::Unique<HKEY, &::RegCloseKey>;

    static Key Create(const wchar_t* name) {
        HKEY key = nullptr;
        RegCreateKeyW(HKEY_CURRENT_USER, name, &key);
        return Key(key);
    }

    const std::wstring m_name = util::Format(L"Software\\plinth-test-%lx", GetCurrentProcessId());
};

} // namespace test
