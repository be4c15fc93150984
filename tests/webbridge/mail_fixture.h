// The fixture of the mail tests: a page over the sample host's mail service, and mails that others wrote.
#pragma once

#include "support/page_fixture.h"

#include "host/services/draw_lines.h"
#include "host/services/mail_objects.h"
#include "host/services/mail_store.h"

#include <util/base64.h>
#include <util/code_page.h>
#include <util/text.h>

namespace test {

inline bool Contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != std::wstring_view::npos;
}

template <class Value>
std::string Bytes(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

// Laid out by hand, so that it does not share a mistake with the library's struct.
inline std::string AttachRecord(BYTE type, const std::string& data, std::wstring description = {}) {
    description.resize(128);
    return Bytes(static_cast<DWORD>(265 + data.size())) + Bytes(type) +
           std::string(reinterpret_cast<const char*>(description.data()), 256) + Bytes(DWORD{265}) + data;
}

inline std::wstring MailWith(const std::vector<std::string>& records) {
    const auto element = [](const std::string& record) {
        return L"<attach>" + C2T(Base64Encode(record)) + L"</attach>";
    };
    return L"<mail><content>" + util::Join(records, L"", element) + L"</content></mail>";
}

class MailTest : public PageTest {
protected:
    // Receives the stored document, and opens it.
    std::wstring Read(const std::wstring& document) {
        return Call(L"G_MSG_GET", std::to_wstring(store.Receive(document).header.seq));
    }

    // The sequence number of a new draft with these attachments, each as "type|text".
    std::wstring DraftWith(const Texts& attachments) {
        std::wstring seq = Call(L"S_MSG_NEW");
        for (const std::wstring& attachment : attachments)
            EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", seq + L"|" + attachment), L"1") << attachment;
        return seq;
    }

    // Each as "caption: text style".
    Texts BoxesShown() const {
        Texts shown;
        for (const util::MessageBoxRequest& box : boxes.shown)
            shown.push_back(box.caption + L": " + box.text + L" " + std::to_wstring(box.style));
        return shown;
    }

    host::Message ListChanged() const {
        return {MSG_CFGCHANGED, CFGCHANGE_MAILLIST, reinterpret_cast<LPARAM>(control->m_hWnd)};
    }

    host::MailStore& store = sample.Get<host::MailStore>();
    host::DrawLines& lines = sample.Get<host::DrawLines>();
    host::AttachmentDialogs& dialogs = sample.Get<host::AttachmentDialogs>();
};

} // namespace test
