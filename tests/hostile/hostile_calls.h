// The calls that the hostile tests make of every keyword of the page bridge.
#pragma once

#include "support/host_fixture.h"

#include <plinth/webbridge/web_process.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Arguments of the shapes that the keywords take, for cutting and mutating.
extern const Texts kSeeds;

// Replies and timers are delivered after this many calls.
inline constexpr size_t kCallsBetweenDeliveries = 8;

using Argument = std::optional<std::wstring>;

struct HostileCall {
    Argument a1, a2, a3;
};

// The calls that a keyword gets: the plain cases, then cut and mutated seeds, with function names and templates
// among the second and third arguments. Without a number of mutations, PLINTH_HOSTILE_MUTATIONS or 60.
std::vector<HostileCall> HostileCalls(std::wstring_view keyword, std::optional<size_t> mutations = std::nullopt);

// The page's call, as the web control makes it; the reply.
std::wstring Send(CWebProcess& process, const wchar_t* keyword, const HostileCall& call);

// The system's browser is never started from a test: the mode stays "in this control".
Argument KeepInThisControl(std::wstring_view keyword, Argument a1);

std::vector<std::wstring_view> AllKeywords();
std::string IdentifierOf(std::wstring_view keyword);
std::string TestName(const testing::TestParamInfo<std::wstring_view>& info);

} // namespace test
