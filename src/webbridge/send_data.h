// A small blocking HTTP client that uploads a file as a multipart form, or posts a url-encoded one.
#pragma once

#include <classlib/internet.h>
#include <classlib/string.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

enum SendResult : int {
    SEND_OK = 100,
    SEND_NO_CONNECTION = 101,
    SEND_OPEN_FAILED = 102,
    SEND_REQUEST_FAILED = 103, // PostForm only.
    SEND_BAD_STATUS = 104,
    SEND_INTERNET_ERROR = 500,
};

enum SendEncoding : int { SEND_ANSI = 1, SEND_UTF8 = 2 };

class CSendData {
public:
    // `timeout` bounds each wait for the server.
    explicit CSendData(std::chrono::milliseconds timeout = util::InternetSession::kDefaultTimeout)
        : m_timeout(timeout) {}
    virtual ~CSendData() = default;

    // A host or a path too long for its field leaves the sender without a server rather than with a wrong one.
    void SetServer(const wchar_t* host, const wchar_t* path, WORD port, bool secure = false);

    // Answer 0 for a null name, else 1.
    int AddField(const wchar_t* name, const wchar_t* value);
    int AddIntField(const wchar_t* name, int value);

    // Answer a SendResult. With SEND_OK, `text` takes the server's answer, which lasts until the sender's next
    // conversion to wide text; otherwise it takes null.
    int UploadFile(const wchar_t* path, const wchar_t* fieldName, wchar_t** text, int* length, int sendEncoding,
                   int receiveEncoding);
    int PostForm(const wchar_t* data, int dataLength, wchar_t** text, int* length, int sendEncoding,
                 int receiveEncoding);

    // Each replaces the content of the buffer that it answers.
    const std::string& WideToUtf8(std::wstring_view text);
    const std::string& WideToAnsi(std::wstring_view text);
    const std::wstring& Utf8ToWide(std::string_view bytes);
    const std::wstring& AnsiToWide(std::string_view bytes);
    const std::string& Utf8ToAnsi(std::string_view bytes);
    const std::string& AnsiToUtf8(std::string_view bytes);
    const std::string& SetAnsiBytes(std::string_view bytes);

private:
    const std::string& Encode(std::wstring_view text, int encoding);
    int Exchange(const std::function<void(util::HttpFile&)>& send, SendResult sendFailure, int receiveEncoding);
    int HandOut(int result, wchar_t** text, int* length);

    CString m_boundary = L"-------------2389jhrwfjsjd9823";
    CString m_headers;
    CString m_body;
    CString m_trailer;
    WORD m_port = util::kHttpPort;
    wchar_t m_path[100] = L"/posttest.asp";
    wchar_t m_host[101] = L"localhost";
    std::string m_utf8;
    std::string m_ansi;
    std::wstring m_wide;
    bool m_secure = false;
    std::chrono::milliseconds m_timeout;
};

// The low 32 bits of the file's size; 0 when there is no such file.
DWORD GetFileSizeByName(const wchar_t* path);
