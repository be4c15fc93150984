#include "webbridge/paste_upload.h"

#include "frame/settings.h"
#include "webbridge/clipboard.h"
#include "webbridge/page_call.h"
#include "webbridge/send_data.h"

#include <plinth/funcobj/function_obj_ex.h>

#include <classlib/dc.h>
#include <util/file.h>
#include <util/log.h>
#include <util/message_box.h>
#include <util/text.h>

#include <optional>

namespace plinth {
namespace {

constexpr const wchar_t* kUploadSection = L"WEB_SEC";
constexpr DWORD kUploadUrlRoom = 512;

// An accepted picture is answered with this, six more characters and the HTML.
constexpr std::wstring_view kAccepted = L"key:0";
constexpr size_t kFragmentStart = 11;

// The name of a JPEG file in the temporary folder. The system reserves a name by making an empty file; both go.
class TemporaryPicture {
public:
    TemporaryPicture() {
        wchar_t folder[MAX_PATH] = {};
        if (GetTempPathW(MAX_PATH, folder) != 0 && GetTempFileNameW(folder, L"YKR9", 0, m_reserved) != 0)
            m_path = std::wstring(m_reserved) + L".jpg";
    }
    TemporaryPicture(const TemporaryPicture&) = delete;
    TemporaryPicture& operator=(const TemporaryPicture&) = delete;
    ~TemporaryPicture() {
        DeleteFileW(m_path.c_str());
        DeleteFileW(m_reserved);
    }

    const wchar_t* Path() const { return m_path.c_str(); }

private:
    wchar_t m_reserved[MAX_PATH] = {};
    std::wstring m_path;
};

HWND ClipboardOwner(const _IConfigFuncs* config, HWND browser) {
    // A window handle has 32 significant bits in every build.
    const auto frame =
        static_cast<HWND>(LongToHandle(ReadSettingInt(config, L"_internal", L"MainFrmWnd", CFGTYPE_TMPMEM)));
    return frame ? frame : browser;
}

// The server's answer; nothing when the picture is not to be uploaded or the upload fails.
std::optional<std::wstring> Upload(const _IConfigFuncs* config, HWND owner) {
    const TemporaryPicture picture;
    SIZE size{};
    if (!SaveClipboardBitmapToFile(owner, picture.Path(), &size))
        return std::nullopt;
    const LONGLONG bytes = GetFileSizeByName(picture.Path());
    if (bytes == 0 || bytes >= ReadSettingInt(config, kUploadSection, L"UPLOADSIZE", CFGTYPE_TMPMEM))
        return std::nullopt;
    const auto url =
        util::ParseUrl(ReadSettingText(config, kUploadSection, L"UPLOADURL", CFGTYPE_TMPMEM, kUploadUrlRoom));
    if (!url || url->object.empty())
        return std::nullopt;

    const std::wstring user = UserName(config);
    const int broker = BrokerNumber(config);
    CSendData sender;
    sender.SetServer(url->server.c_str(), url->object.c_str(), url->port, url->secure);
    sender.AddIntField(L"qsid", broker);
    sender.AddField(L"uid", user.c_str());
    sender.AddField(L"type", L"3");
    sender.AddIntField(L"width", size.cx);
    sender.AddIntField(L"height", size.cy);

    wchar_t* answer = nullptr;
    if (sender.UploadFile(picture.Path(), L"upload", &answer, nullptr, SEND_UTF8, SEND_UTF8) != SEND_OK)
        return std::nullopt;
    YkWriteLogW(LOGLEVEL_ERROR, kWebLogCategory, L"上传图片:qsid=%d,uid=%s,ret=%s", broker, user.c_str(), answer);
    return answer;
}

} // namespace

void UploadPastedPicture(HWND browser) {
    const _IConfigFuncs* config = CFunctionObjEx::m_pIConfig;
    const HWND owner = ClipboardOwner(config, browser);
    if (!CanPasteBitmapOnly(owner) || !GetParent(browser))
        return;

    const CWaitCursor wait;
    const auto answer = Upload(config, owner);
    if (!answer)
        return;
    if (util::StartsWithNoCase(*answer, kAccepted))
        SetClipboardHtml(owner, answer->c_str() + std::min(kFragmentStart, answer->size()));
    else
        YkMessageBox(browser, answer->c_str(), L"错误", MB_ICONERROR);
}

} // namespace plinth
