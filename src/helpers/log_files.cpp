#include "helpers/log_files.h"

#include "frame/settings.h"

#include <plinth/helpers/dates.h>

#include <classlib/string.h>
#include <util/file.h>

namespace plinth {

std::wstring UserLogPath(const _IConfigFuncs* config, std::wstring_view name) {
    const std::wstring folder = PublishedFolder(config, L"UsrCfg");
    return folder.empty() ? folder : util::JoinPath(folder, name);
}

const std::wstring& OperationLogPath(const _IConfigFuncs* config, std::wstring& kept) {
    if (kept.empty())
        kept = UserLogPath(config, kOperationLogName);
    return kept;
}

std::wstring MailLogName(tagYkDateTime now) {
    constexpr unsigned kFirstHourOfNextDay = 19;
    const tagYkDateTime day = now.hour < kFirstHourOfNextDay ? now : lon_nextday(now);
    return util::Format(L"MAILLOG_%04d%02d%02d", day.year, day.month, day.day);
}

} // namespace plinth
