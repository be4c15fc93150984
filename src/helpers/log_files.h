// The names of the logs in the user's folder.
#pragma once

#include <plinth/config/config_table.h>
#include <plinth/helpers/date_time.h>

#include <string>

namespace plinth {

inline constexpr wchar_t kOperationLogName[] = L"UserOpLog.log";

// Empty while the user's folder is not known, so that no file of the current folder is taken for a log.
std::wstring UserLogPath(const _IConfigFuncs* config, std::wstring_view name);

// The operation log stays with the first user that is known: `kept` is worked out only while it is empty.
const std::wstring& OperationLogPath(const _IConfigFuncs* config, std::wstring& kept);

// The mail service's day begins at 19:00 of the day before.
std::wstring MailLogName(tagYkDateTime now);

} // namespace plinth
