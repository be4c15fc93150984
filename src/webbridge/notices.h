// The texts with which the bridge calls the page function "notice": the kind, and for most a second line.
#pragma once

#include <string>
#include <string_view>

namespace plinth {

inline constexpr const wchar_t* kNoticeFunction = L"notice";

enum class NoticeKind {
    MailSent = 1,
    MailsReceived = 2,
    MailState = 3,
    AttachmentAdded = 6,
    MailListChanged = 7,
    MailAttributesChanged = 8,
    MailEvent = 9,
    FirstAccessStatus = 10, // And the three after it.
    AccessText = 14,
};

inline std::wstring NoticeText(NoticeKind kind) {
    return std::to_wstring(static_cast<int>(kind));
}

inline std::wstring NoticeText(NoticeKind kind, std::wstring_view data) {
    return NoticeText(kind).append(L"\r\n").append(data);
}

} // namespace plinth
