#include "webbridge/send_data.h"

#include <util/code_page.h>
#include <util/file.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <shlwapi.h>

#include <algorithm>
#include <array>

namespace {

using Step = util::InternetError::Step;

struct ContentType {
    std::wstring_view extension;
    const wchar_t* name;
};

constexpr ContentType kContentTypes[] = {
    {L".JPG", L"image/pjpeg"},
    {L".JPEG", L"image/pjpeg"},
    {L".GIF", L"image/gif"},
    {L".PNG", L"image/x-png"},
};

const wchar_t* ContentTypeOf(const wchar_t* path) {
    for (const ContentType& type : kContentTypes) {
        if (util::EqualsNoCase(PathFindExtensionW(path), type.extension))
            return type.name;
    }
    return L"application/octet-stream";
}

std::wstring PartHead(const wchar_t* boundary, const wchar_t* name) {
    return util::Format(L"--%s\r\nContent-Disposition: form-data; name=\"%s\"", boundary, name);
}

std::wstring TextPart(const wchar_t* boundary, const wchar_t* name, std::wstring_view value) {
    return PartHead(boundary, name).append(L"\r\n\r\n").append(value).append(L"\r\n");
}

void WriteFileTo(util::HttpFile& request, const wchar_t* path, DWORD size) {
    constexpr DWORD kBlockSize = 8192;
    std::array<char, kBlockSize> block;
    YKFile file;
    file.Open(path);
    while (size > 0) {
        const DWORD read = file.Read(block.data(), std::min(size, kBlockSize));
        // The server would wait for the bytes that were announced.
        if (read == 0)
            throw util::InternetError(Step::Send);
        request.Write({block.data(), read});
        size -= read;
    }
}

} // namespace

DWORD GetFileSizeByName(const wchar_t* path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    return path && GetFileAttributesExW(path, GetFileExInfoStandard, &attributes) ? attributes.nFileSizeLow : 0;
}

void CSendData::SetServer(const wchar_t* host, const wchar_t* path, WORD port, bool secure) {
    if (!util::CopyWhole(m_host, util::ViewOf(host)) || !util::CopyWhole(m_path, util::ViewOf(path)))
        m_host[0] = L'\0';
    m_port = port;
    m_secure = secure;
}

int CSendData::AddField(const wchar_t* name, const wchar_t* value) {
    if (!name)
        return 0;
    m_body += TextPart(m_boundary, name, util::ViewOf(value));
    return 1;
}

int CSendData::AddIntField(const wchar_t* name, int value) {
    return AddField(name, std::to_wstring(value).c_str());
}

int CSendData::UploadFile(const wchar_t* path, const wchar_t* fieldName, wchar_t** text, int* length, int sendEncoding,
                          int receiveEncoding) {
    const CString file = path;
    m_headers.Format(L"Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/xaml+xml,*/*\r\n"
                     L"Accept-Encoding: gzip, deflate\r\nAccept-Language: zh-cn\r\n"
                     L"Content-Type: multipart/form-data; boundary=%s\r\nCache-Control: no-cache\r\n\r\n",
                     m_boundary.GetString());
    m_trailer = L"\r\n" + TextPart(m_boundary, L"Submit", L"submit") + L"--" + m_boundary.Str() + L"--";
    const std::wstring filePart =
        PartHead(m_boundary, CString(fieldName)) +
        util::Format(L"; filename=\"%s\"\r\nContent-Type: %s\r\n\r\n", file.GetString(), ContentTypeOf(file));

    const auto send = [&](util::HttpFile& request) {
        const std::string opening = Encode(m_body.Str() + filePart, sendEncoding);
        const std::string closing = Encode(m_trailer.Str(), sendEncoding);
        const DWORD fileSize = GetFileSizeByName(file);
        request.AddHeaders(m_headers.Str());
        request.BeginSend(static_cast<DWORD>(opening.size() + closing.size()) + fileSize);
        request.Write(opening);
        WriteFileTo(request, file, fileSize);
        request.Write(closing);
        request.EndSend();
    };
    return HandOut(Exchange(send, SEND_INTERNET_ERROR, receiveEncoding), text, length);
}

int CSendData::PostForm(const wchar_t* data, int dataLength, wchar_t** text, int* length, int sendEncoding,
                        int receiveEncoding) {
    const std::wstring_view form(data, data ? wcsnlen(data, static_cast<size_t>(std::max(dataLength, 0))) : 0);
    const auto send = [&](util::HttpFile& request) {
        request.AddHeaders(L"Content-Type: application/x-www-form-urlencoded");
        request.Send(Encode(form, sendEncoding));
    };
    return HandOut(Exchange(send, SEND_REQUEST_FAILED, receiveEncoding), text, length);
}

int CSendData::Exchange(const std::function<void(util::HttpFile&)>& send, SendResult sendFailure, int receiveEncoding) {
    if (m_host[0] == L'\0')
        return SEND_NO_CONNECTION;
    try {
        util::InternetSession session(m_timeout);
        util::HttpConnection connection = session.Connect(m_host, m_port, m_secure);
        util::HttpFile request = connection.OpenRequest(L"POST", m_path);
        send(request);
        if (request.Status() != util::kHttpOk)
            return SEND_BAD_STATUS;
        const std::string answer = request.ReadAll();
        receiveEncoding == SEND_ANSI ? AnsiToWide(answer) : Utf8ToWide(answer);
        return SEND_OK;
    } catch (const util::InternetError& error) {
        switch (error.FailedStep()) {
        case Step::Connect:
            return SEND_NO_CONNECTION;
        case Step::OpenRequest:
            return SEND_OPEN_FAILED;
        case Step::Send:
            return sendFailure;
        default:
            return SEND_INTERNET_ERROR;
        }
    }
}

int CSendData::HandOut(int result, wchar_t** text, int* length) {
    if (text)
        *text = result == SEND_OK ? m_wide.data() : nullptr;
    if (length)
        *length = result == SEND_OK ? static_cast<int>(m_wide.size()) : 0;
    return result;
}

const std::string& CSendData::Encode(std::wstring_view text, int encoding) {
    return encoding == SEND_ANSI ? WideToAnsi(text) : WideToUtf8(text);
}

const std::string& CSendData::WideToUtf8(std::wstring_view text) {
    return m_utf8 = T2C(text, CP_UTF8);
}

const std::string& CSendData::WideToAnsi(std::wstring_view text) {
    return m_ansi = T2C(text, CP_ACP);
}

const std::wstring& CSendData::Utf8ToWide(std::string_view bytes) {
    return m_wide = C2T(bytes, CP_UTF8);
}

const std::wstring& CSendData::AnsiToWide(std::string_view bytes) {
    return m_wide = C2T(bytes, CP_ACP);
}

const std::string& CSendData::Utf8ToAnsi(std::string_view bytes) {
    return WideToAnsi(C2T(bytes, CP_UTF8));
}

const std::string& CSendData::AnsiToUtf8(std::string_view bytes) {
    return WideToUtf8(C2T(bytes, CP_ACP));
}

const std::string& CSendData::SetAnsiBytes(std::string_view bytes) {
    return m_ansi = bytes;
}
