// The fixture of the mail tests: a page over the sample host's mail service, and mails that others wrote.
#pragma once

#include "support/page_fixture.h"

#include "host/services/draw_lines.h"
#include "host/services/mail_objects.h"
#include "host/services/mail_store.h"

#include <util/base64.h>
#include <util/code_page.h>
#include <util/text.h>

#include <functional>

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

// Notes when texts under keys that begin with `prefix` are read or written, each as the key, ":" and what `note` tells
// at that moment. Stands in for the settings service while it lives.
class SettingsWatch {
public:
    SettingsWatch(std::wstring prefix, std::function<std::wstring()> note)
        : m_prefix(std::move(prefix)), m_note(std::move(note)), m_real(CFunctionObjEx::m_pIConfig),
          m_ini(*m_real->pIni), m_config(*m_real) {
        m_ini.GetLongString = [](const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                                 DWORD room, const wchar_t* name, DWORD type) {
            s_watching->Take(key);
            return s_watching->m_real->pIni->GetLongString(section, key, fallback, buffer, room, name, type);
        };
        m_ini.WriteLongString = [](const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                   const wchar_t* name, DWORD type) {
            s_watching->Take(key);
            return s_watching->m_real->pIni->WriteLongString(section, key, value, name, type);
        };
        m_config.pIni = &m_ini;
        s_watching = this;
        CFunctionObjEx::m_pIConfig = &m_config;
    }
    SettingsWatch(const SettingsWatch&) = delete;
    SettingsWatch& operator=(const SettingsWatch&) = delete;
    ~SettingsWatch() {
        CFunctionObjEx::m_pIConfig = m_real;
        s_watching = nullptr;
    }

    Texts notes;

private:
    void Take(std::wstring_view key) {
        if (key.starts_with(m_prefix))
            notes.push_back(std::wstring(key) + L":" + m_note());
    }

    static inline SettingsWatch* s_watching = nullptr;
    std::wstring m_prefix;
    std::function<std::wstring()> m_note;
    _IConfigFuncs* m_real;
    _IIniFuncs m_ini;
    _IConfigFuncs m_config;
};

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
