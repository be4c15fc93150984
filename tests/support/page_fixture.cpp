#include "support/page_fixture.h"

#include <util/text.h>

namespace test {
namespace {

// Called from outside any script, `eval` runs its text in the global scope.
constexpr const wchar_t* kEvaluate = L"eval";

constexpr const wchar_t* kHelpers = LR"js(
    var testCalls = {};
    function testCall(keyword, present, a1, a2, a3) {
        return external.Call(keyword, present & 1 ? a1 : null, present & 2 ? a2 : null, present & 4 ? a3 : null);
    }
    function testRecord(name, received) {
        var call = "";
        for (var i = 0; i < received.length; ++i)
            call += received[i] + "\x1F";
        testCalls[name] += call + "\x1E";
    }
    function testTake(name) {
        var calls = testCalls[name];
        testCalls[name] = "";
        return calls;
    }
)js";

// The pieces of a text in which each is followed by the mark.
Texts Pieces(std::wstring_view text, std::wstring_view mark) {
    Texts pieces = splitStringExW(text, mark);
    if (!pieces.empty())
        pieces.pop_back();
    return pieces;
}

} // namespace

Page::Page(CMarketWebCtrl& control) : m_control(control) {
    control.Navigate(L"about:blank");
    CString ignored;
    EXPECT_TRUE(PumpUntil([&] { return control.CallWebJS(kEvaluate, {kHelpers}, ignored); }));
    Record(L"notice");
}

std::wstring Page::Call(const wchar_t* keyword, const PageArgument& a1, const PageArgument& a2,
                        const PageArgument& a3) {
    const int present = (a1.text ? 1 : 0) | (a2.text ? 2 : 0) | (a3.text ? 4 : 0);
    const CStringArray arguments{keyword, std::to_wstring(present), a1.text.value_or(L""), a2.text.value_or(L""),
                                 a3.text.value_or(L"")};
    CString result;
    EXPECT_TRUE(m_control.CallWebJS(L"testCall", arguments, result)) << keyword;
    return result.Str();
}

std::wstring Page::Run(const std::wstring& script) {
    CString result;
    EXPECT_TRUE(m_control.CallWebJS(kEvaluate, {script}, result)) << script;
    return result.Str();
}

void Page::Record(const std::wstring& function, const std::wstring& body) {
    const wchar_t* name = function.c_str();
    Run(util::Format(L"testCalls['%s'] = ''; window['%s'] = function () { testRecord('%s', arguments); %s }; 0", name,
                     name, name, body.c_str()));
}

PageCalls Page::TakeCalls(const std::wstring& function) {
    PageCalls calls;
    for (const std::wstring& call : Pieces(Run(L"testTake('" + function + L"')"), L"\x1E"))
        calls.push_back(Pieces(call, L"\x1F"));
    return calls;
}

Texts Page::TakeNotices() {
    Texts notices;
    for (const Texts& call : TakeCalls(L"notice")) {
        EXPECT_EQ(call.size(), 1u);
        notices.push_back(util::Join(call, L","));
    }
    return notices;
}

BOOL Holder::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    if (header.code == NM_WEBBROWSEREVENT && !allowsScriptErrors) {
        const auto& event = reinterpret_cast<const tagWebEventNMHDR&>(header);
        EXPECT_NE(event.event, WEBEVENT_SCRIPTERROR) << event.ScriptErrorText();
    }
    Frame::OnNotify(wParam, lParam, result);
    *result = onNotify ? onNotify(header) : 0;
    return TRUE;
}

std::unique_ptr<CMarketWebCtrl> HeldPage::MakeControl(Holder& holder) {
    auto control = std::make_unique<CMarketWebCtrl>();
    EXPECT_TRUE(control->Create(WS_CHILD | WS_VISIBLE, holder.GetClientRect(), &holder, kControlId));
    return control;
}

PageTest::PageTest() {
    holder.notifications.clear();
}

PageTest::~PageTest() = default;

void PageTest::Pump() {
    Deliver();
    PumpMessages();
}

} // namespace test
