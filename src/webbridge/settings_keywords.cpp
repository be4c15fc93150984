// Keywords through which pages read settings and keep settings and data of their own.
#include "frame/settings.h"
#include "webbridge/page_call.h"

#include <util/fixed_text.h>
#include <util/log.h>

using namespace plinth;

namespace {

// The pages' own section of the memory store, and the page-data type that stands for it.
constexpr const wchar_t* kPageSection = L"WEB_SEC";
constexpr long kTypePageSection = 2;

// By the selector of "G_SYS_CONFIG".
constexpr DWORD kReadableStores[] = {CFGTYPE_TMPMEM, CFGTYPE_GLOBAL, CFGTYPE_LOGINUSER, CFGTYPE_OEMDEFCONF};
constexpr DWORD kSettingRoom = 2047;
constexpr DWORD kPageDataRoom = 8192;

constexpr size_t kLongestKey = 128;
constexpr size_t kLongestMode = 128;
constexpr size_t kLongestType = 8;

enum SaveSegment { kKey, kMode, kData, kType, kSegmentCount };
enum SaveMode { kRemove, kStore };

// Whatever comes last is taken for the type, unless a fourth line break has ended the reading before.
bool HasOverlongSegment(const std::vector<std::wstring>& segments) {
    const auto overlong = [&](size_t ended, size_t limit) {
        return ended + 1 < segments.size() && segments[ended].size() > limit;
    };
    return overlong(kKey, kLongestKey) || overlong(kMode, kLongestMode) ||
           (!segments.empty() && segments.size() <= kSegmentCount && segments.back().size() > kLongestType);
}

std::wstring LoadFromHost(long type, const std::wstring& key) {
    long size = 0;
    if (HostCall(DataService(), &_IDataInterface::GetWebDataSize, type, key.c_str(), &size) < 0 || size < 0)
        return {};
    std::wstring data(static_cast<size_t>(size) + 1, L'\0');
    wchar_t tag[20] = {};
    long tagSize = std::size(tag);
    if (HostCall(DataService(), &_IDataInterface::LoadWebData, type, key.c_str(), tag, &tagSize, data.data(), &size) <
        0)
        return {};
    return std::wstring(util::FieldText(tag)).append(kLineBreak).append(util::FieldText(data));
}

} // namespace

// The log never gets the value: "loginuser.ini" is among the stores.
void CWebProcess::OnReadConfig(UINT, NMHDR* header, long* handled) {
    enum { kKeyLine, kSectionLine, kSelectorLine };
    const PageCall call(header, handled);
    YkWriteLogW(LOGLEVEL_INFO, kWebLogCategory, L"读取配置:OnReadConfig:");
    if (call.HasArgument()) {
        const auto lines = call.Lines();
        const auto line = [&](size_t index, const wchar_t* fallback) {
            return index < lines.size() ? lines[index].c_str() : fallback;
        };
        const long selector = YK_wtol(line(kSelectorLine, L"0"));
        if (selector < 0 || selector >= std::ssize(kReadableStores))
            return;
        call.Reply(ReadSettingText(m_pIConfig, line(kSectionLine, kPageSection), line(kKeyLine, L""),
                                   kReadableStores[selector], kSettingRoom));
    }
    YkWriteLogW(LOGLEVEL_INFO, kWebLogCategory, L"读取配置完成:OnReadConfig:");
}

void CWebProcess::OnWriteConfig(UINT, NMHDR* header, long* handled) {
    enum { kKeyLine, kValueLine, kLineCount };
    const PageCall call(header, handled);
    const auto lines = call.Lines();
    const bool written = lines.size() >= kLineCount && WriteLongString(kPageSection, lines[kKeyLine].c_str(),
                                                                       lines[kValueLine].c_str(), CFGTYPE_TMPMEM) > 0;
    call.Reply(written ? L"true" : L"false");
}

void CWebProcess::OnSaveData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto segments = splitStringExW(call.Argument(), kLineBreak);
    if (HasOverlongSegment(segments))
        return;
    // A line break may close the type, which then reads as 0. Text behind it means that the data held a line break.
    const bool closed = segments.size() == kSegmentCount + 1 && segments.back().empty();
    if (segments.size() != kSegmentCount && !closed)
        return call.Reply(L"0");

    const wchar_t* key = segments[kKey].c_str();
    const wchar_t* data = segments[kData].c_str();
    const long mode = WToI(segments[kMode]);
    const long type = closed ? 0 : WToI(segments[kType]);
    if (type == kTypePageSection)
        call.ReplyNumber(WriteLongString(kPageSection, key, mode == kRemove ? L"" : data, CFGTYPE_TMPMEM) > 0);
    else if (mode == kRemove)
        call.ReplyNumber(HostCall(DataService(), &_IDataInterface::SaveWebData, type, key, nullptr) >= 0);
    else if (mode == kStore)
        call.ReplyNumber(HostCall(DataService(), &_IDataInterface::SaveWebData, type, key, data));
}

void CWebProcess::OnLoadData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto halves = util::SplitOnce(call.Argument(), kLineBreak);
    const std::wstring key(halves ? halves->before : L"");
    // The line feed counts towards the type's length.
    const std::wstring_view typeText = call.Argument().substr(halves ? key.size() + 1 : 0);
    if (!call.HasArgument() || key.size() > kLongestKey || typeText.size() > kLongestType)
        return;

    const long type = WToI(typeText);
    call.Reply(type == kTypePageSection
                   ? ReadSettingText(m_pIConfig, kPageSection, key.c_str(), CFGTYPE_TMPMEM, kPageDataRoom)
                   : LoadFromHost(type, key));
}
