// Small services for pages: encoding texts, file sizes, log lines and plug-in commands.
#include "webbridge/mail/encoding.h"
#include "webbridge/page_call.h"

#include <plinth/helpers.h>

#include <util/log.h>

#include <span>

using namespace plinth;

namespace {

// A wildcard would answer the size of whichever file matched first, and a size is never cut to 32 bits.
std::optional<ULONGLONG> SizeOfFile(const std::wstring& path) {
    if (path.find_first_of(L"*?") != std::wstring::npos)
        return std::nullopt;
    WIN32_FIND_DATAW file{};
    const HANDLE found = FindFirstFileW(path.c_str(), &file);
    if (found == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(found);
    return ULARGE_INTEGER{{file.nFileSizeLow, file.nFileSizeHigh}}.QuadPart;
}

} // namespace

void CWebProcess::OnNotifySysEnCode(UINT, NMHDR* header, long* handled) {
    enum { kEncode, kDecode };
    constexpr long kMailEncoding = 0;
    const PageCall call(header, handled);
    const auto kind = util::SplitOnce(call.Argument(), L"\n");
    const auto direction = kind ? util::SplitOnce(kind->after, L"\n") : std::nullopt;
    if (!direction || YK_wtol(kind->before) != kMailEncoding)
        return;

    std::wstring text(direction->after);
    std::wstring converted;
    long sourceLength = 0;
    if (YK_wtol(direction->before) == kEncode)
        EncodeData(text, converted, sourceLength);
    else if (YK_wtol(direction->before) == kDecode)
        converted = DecodeUnlabelledText(text).value_or(L"");
    call.Reply(converted);
}

void CWebProcess::OnGetFileSize(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (!call.HasArgument())
        return call.Reply(L"0");
    const auto size = SizeOfFile(std::wstring(call.Argument()));
    call.Reply(size ? std::to_wstring(*size) : L"-1");
}

void CWebProcess::OnWriteLog(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply(L"0");
    if (call.HasArgument())
        YkWriteLogW(LOGLEVEL_ERROR, kWebLogCategory, L"%s", std::wstring(call.Argument()).c_str());
}

void CWebProcess::OnPlugin(UINT, NMHDR* header, long* handled) {
    constexpr size_t kFewestLines = 3;
    const PageCall call(header, handled);
    call.Reply(L"0");
    const auto lines = call.Lines();
    if (lines.size() < kFewestLines)
        return;

    std::wstring command;
    std::wstring parameter;
    for (const std::wstring& line : std::span(lines).subspan(1)) {
        const auto setting = util::SplitOnce(line, L"=");
        if (setting && util::EqualsNoCase(util::Trim(setting->before), L"cmd"))
            command = util::Uppercase(util::Trim(setting->after));
        else if (setting && util::EqualsNoCase(util::Trim(setting->before), L"param"))
            parameter = util::Trim(setting->after);
    }
    if (command == L"RUN" && !parameter.empty())
        parameter.insert(0, L"/webparam:");
    if (!command.empty())
        DoPluginCmd(lines.front().c_str(), command.c_str(), parameter.c_str());
}

void CWebProcess::OnNotifyWebBroswer(UINT, NMHDR*, long* handled) {
    *handled = TRUE;
}
