// What several mail keywords share: calls on the host's mail service, and the reading of sequence numbers.
#pragma once

#include "webbridge/page_call.h"

#include <classlib/wnd.h>

#include <optional>

namespace plinth {

template <class Record>
long MailCommand(DWORD command, Record& record) {
    return HostCall(DataService(), &_IDataInterface::DoInfoCmd, command, &record);
}

// The header of a new, empty mail.
std::optional<tagMail> CreateMail();

struct FetchedMail {
    tagMail header;
    std::wstring text; // "<root>", with the stored document.
};
std::optional<FetchedMail> FetchMail(long seq);

// Tells the terminal; the page in the source window knows already. The window is taken before the service is asked,
// since the service's answer may close it.
void AnnounceMailListChange(HWND source);

// Of a longer text, only so many characters are read as a sequence number.
inline constexpr size_t kSeqTextLength = 32;

// 0, which is no mail, for anything but a positive number in the first characters.
long ReadSeq(std::wstring_view text);
// Nothing unless the text is a whole number, so that an empty or unreadable ID never names attachment 0.
std::optional<long> ParseId(std::wstring_view text);
// A header for each text that is a sequence number.
std::vector<tagMail> HeadersOf(const std::vector<std::wstring>& seqTexts);
// Pages are given the attributes as an unsigned number, and may hand them back that way.
inline DWORD ReadAttrib(std::wstring_view text) {
    return static_cast<DWORD>(util::ToInt64(text));
}
// The fields of an argument in which both "|" and "\r\n" end one.
std::vector<std::wstring> BarFields(std::wstring_view argument);

inline bool Holds(const tagOpenMail& mail, long seq) {
    return seq > 0 && static_cast<DWORD>(seq) == mail.header.seq;
}
inline bool IsDraft(const tagOpenMail& mail, long seq) {
    return mail.isDraft && Holds(mail, seq);
}

} // namespace plinth
