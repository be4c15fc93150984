// How a keyword's handler reads its arguments, reaches the host's data and writes its reply.
#pragma once

#include "frame/host_calls.h"

#include <plinth/webbridge/web_process.h>

#include <util/text.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

inline constexpr std::wstring_view kLineBreak = L"\r\n";
inline constexpr DWORD kWebLogCategory = 0x1010202;

// All that it refers to lives on the dispatcher's stack, so it stays good even when the process object is deleted.
class PageCall {
public:
    // Marks the notification as handled.
    PageCall(NMHDR* header, long* handled);

    bool HasArgument() const { return m_header.p2 != 0; }
    // The first argument, which is terminated; empty when it is absent.
    std::wstring_view Argument() const { return util::ViewOf(reinterpret_cast<const wchar_t*>(m_header.p2)); }
    // The first argument's lines; both "\r\n" and "\n" end one.
    std::vector<std::wstring> Lines() const;
    // For the keywords that require all three arguments.
    const tagWebTextTriple& Arguments() const { return *reinterpret_cast<const tagWebTextTriple*>(m_header.p2); }

    // Replaces the reply, through whichever channel the keyword has. A fixed buffer cuts it.
    void Reply(std::wstring_view text) const;
    // The same; the result channel takes the text over without copying it, which counts for a long table.
    void Reply(std::wstring&& text) const;
    void Reply(const wchar_t* text) const { Reply(util::ViewOf(text)); }
    void ReplyNumber(long long number) const { Reply(std::to_wstring(number)); }

private:
    const tagWebCallNMHDR& m_header;
};

std::vector<std::wstring> SplitLines(std::wstring_view text);

// The C runtime's readers, for the arguments that pages have always had read by them: these skip every blank that the
// runtime knows and take full-width digits too, where YK_wtol stops.
inline int WToI(std::wstring_view text) {
    return _wtoi(std::wstring(text).c_str());
}
inline long WToL(std::wstring_view text) {
    return _wtol(std::wstring(text).c_str());
}

// The leading number of the text, as YK_wtol reads it; nothing unless the text begins with a number from 0 to 255,
// so that "257" or "abc" never names box or group 1 or 0.
std::optional<BYTE> ParseByte(std::wstring_view text);

// Of a call into a page that is written as the function's name followed by its arguments.
inline CStringArray ArgumentsAfterName(const std::vector<std::wstring>& call) {
    CStringArray arguments;
    for (size_t index = 1; index < call.size(); ++index)
        arguments.Add(call[index]);
    return arguments;
}

// The one way in which the library calls a function of a page. Nonzero when the call succeeded. A call that would nest
// too deep, in that page or in all, is refused as a call of a function that the page lacks.
int CallIntoPage(CYKWebCtrl& control, const wchar_t* function, const CStringArray& arguments, CString& result);

// The host's data table; null while it is missing. Its slots are called through HostCall.
const _IDataInterface* DataService();

// What to keep of an answer of PrepareData: 0, which matches no reply, for a refusal.
inline DWORD RequestNumberOf(long answer) {
    return answer > 0 ? static_cast<DWORD>(answer) : 0;
}

} // namespace plinth
