/*
 * Runs CWebCtrlWnd in a real parent window, with pages from a scratch folder or a loopback server.
 * A page reports through external.Call, which reaches OnCall and lands in calls and keywords,
 * while the control tells Parent about loads, errors and downloads by window messages. These
 * arrive only while messages are pumped, so Await, Download and the tests pump until the awaited
 * change shows. The tests cover script calls in both directions, decoding, errors, history,
 * endings in the middle of a script, memory and downloads.
 */
#include <util/web_ctrl_wnd.h>

#include "support/loopback_server.h"
#include "support/scratch.h"
#include "support/ui.h"

#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <gtest/gtest.h>

namespace {

using test::HttpAnswer;
using test::LoopbackServer;
using Texts = std::vector<std::wstring>;

// The control's parent, which keeps what it is told.
class Parent : public test::Frame {
public:
    Texts errors;
    std::vector<UINT> stages;
    // Keyed by command number; a command never reported reads as false through operator[].
    std::map<long, bool> enabled;
    std::vector<WPARAM> finishedRequests;
    long failureStatus = 0;
    // Counts finished documents and failed navigations alike, so that Await also returns when a
    // page cannot be loaded.
    int loadsEnded = 0;

protected:
    // Takes notes and then passes each message on, so the frame behaves as it would without them.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == MSG_WEBNAVCOMPLETE || message == MSG_WEBDOCCOMPLETE)
            stages.push_back(message);
        if (message == MSG_WEBDOCCOMPLETE)
            ++loadsEnded;
        if (message == MSG_WEBREQCOMPLETE)
            finishedRequests.push_back(wParam);
        // Takes the sender for the web control without checking; a child that sends other
        // notifications would need a check here.
        if (message == WM_NOTIFY)
            OnEvent(*reinterpret_cast<const tagWebEventNMHDR*>(lParam));
        return Frame::WindowProc(message, wParam, lParam);
    }

    // The meaning of the numbers depends on the event: for a command state, 0 is the command and 1
    // whether it is enabled; for a failed navigation, 3 is the status.
    void OnEvent(const tagWebEventNMHDR& header) {
        if (header.event == WEBEVENT_SCRIPTERROR)
            errors.push_back(header.ScriptErrorText());
        if (header.event == WEBEVENT_COMMANDSTATE)
            enabled[header.Number(0)] = header.Number(1) != 0;
        if (header.event == WEBEVENT_NAVIGATEERROR) {
            failureStatus = header.Number(3);
            ++loadsEnded;
        }
    }
};

// Fixture with one control in one parent window. The test object itself is the context of the
// callbacks, so it has to outlive the scripts that call it.
class WebCtrlWndTest : public testing::Test {
protected:
    WebCtrlWndTest() { Open(); }

    // Also used in the middle of a test to replace a control that was destroyed or has a page
    // open; the assignment deletes the old object.
    void Open() {
        control = std::make_unique<CWebCtrlWnd>();
        EXPECT_TRUE(control->Create(L"", WS_CHILD, CRect(0, 0, 300, 200), &parent, 100));
        // Silent keeps script errors from opening message boxes, which would stop an unattended
        // run.
        control->SetSilent(TRUE);
        // The name ALL receives the calls of any keyword.
        control->AddJSCallBackFunc(L"ALL", &OnCall, Context());
    }

    // Static because the control takes a plain function pointer; the context leads back to the
    // fixture.
    static long OnCall(LONG_PTR context, const wchar_t* keyword, const wchar_t* a1, const wchar_t* a2,
                       const wchar_t* a3, CString& result) {
        auto& self = *reinterpret_cast<WebCtrlWndTest*>(context);
        std::wstring call = keyword;
        // An absent argument arrives as null and is noted as a dash, an empty one as a pair of
        // brackets. Call("a", "") thus gives a[]--.
        for (const wchar_t* argument : {a1, a2, a3})
            call += argument ? L"[" + std::wstring(argument) + L"]" : L"-";
        self.calls.push_back(call);
        self.keywords.push_back(keyword);
        // The answer becomes the return value of external.Call in the page.
        result = L"答" + std::wstring(keyword);
        // Comes last because onAct may delete the control. The copy in keywords is compared, and
        // nothing that belongs to the control is touched afterwards.
        if (self.onAct && self.keywords.back() == L"act")
            self.onAct();
        return 0;
    }

    LONG_PTR Context() { return reinterpret_cast<LONG_PTR>(this); }

    std::wstring Write(std::wstring_view name, std::string_view bytes) {
        test::WriteBytes(folder.Path(name), bytes);
        return folder.Path(name);
    }

    // Reads the count before starting, so a load that ends inside start is not missed. A timeout
    // ends just this helper; the test itself goes on.
    void Await(const std::function<void()>& start) {
        const int before = parent.loadsEnded;
        start();
        ASSERT_TRUE(test::PumpUntil([&] { return parent.loadsEnded > before; }));
    }

    void Go(const std::wstring& address) {
        Await([&] { control->Navigate(address.c_str()); });
    }

    // The script starts on the first line of page.htm, so line numbers in error texts match those
    // of the script.
    void Run(const std::string& script) { Go(Write(L"page.htm", "<script>" + script + "</script>")); }

    // Starts a download and pumps until its response can be fetched. The result refers to memory
    // of the control, so read it before OnRspWebURLComplete gives the response up.
    const tagwrRspMsg& Download(const tagwrReqMsg& request) {
        const DWORD number = control->ReqWebURL(&request);
        EXPECT_TRUE(test::PumpUntil([&] { return control->OnRspWebURL(number) != nullptr; }));
        // The parent has been told by then, with the request number in wParam.
        EXPECT_EQ(parent.finishedRequests.back(), number);
        return *control->OnRspWebURL(number);
    }

    static tagwrReqMsg WholeRequest(const std::wstring& url) {
        tagwrReqMsg request{.function = L"done"};
        // The field has a fixed size, and a longer address would be cut without notice.
        util::CopyCut(request.url, url);
        return request;
    }

    test::ScratchFolder folder;
    Parent parent;
    // Declared after parent and folder, so it is destroyed before both and its window goes while
    // the parent still exists.
    std::unique_ptr<CWebCtrlWnd> control;
    Texts calls;
    Texts keywords;
    // Runs inside the page's call with the keyword act, while the script is still on the stack.
    std::function<void()> onAct;
};

TEST_F(WebCtrlWndTest, ArgumentsArriveAsTextOrAsAbsent) {
    // 20240105093000124 is above 2^53 but a multiple of 4, so a double holds it exactly and it
    // must appear in full digits. The fourth argument after a keyword is dropped. The inner empty
    // call answers 答, which becomes the keyword of the outer one. later can be found before its
    // line because function declarations are hoisted.
    Run(R"(window.external.Call("a", "文", "", "x\r\ny");
           external.Call("b", null, undefined);
           external.Call("c", 7, -0.25, 20240105093000124);
           external.Call("d", true, [1, 2], 0, "surplus");
           external.Call(external.Call());
           external.Call(String(window === this) + typeof window.later + JSON.stringify([1]));
           function later() {})");
    EXPECT_EQ(calls, (Texts{L"a[文][][x\r\ny]", L"b---", L"c[7][-0.25][20240105093000124]", L"d[true][1,2][0]", L"---",
                            L"答---", L"truefunction[1]---"}));
    EXPECT_EQ(parent.errors, Texts{});
    // One message of each kind, and the navigation is complete before the document.
    EXPECT_EQ(parent.stages, (std::vector{MSG_WEBNAVCOMPLETE, MSG_WEBDOCCOMPLETE}));
}

TEST_F(WebCtrlWndTest, CallsThePagesFunctionsByName) {
    CString result = L"untouched";
    // There is no page yet, so there is nothing to call.
    EXPECT_FALSE(control->CallJScript(L"join", {}, result));
    Run(R"(function join(a, b) { return a + "+" + b + arguments.length; }
           window.assigned = function () { return 1.5; };
           var number = 3;
           function fail() { throw new Error("boom"); })");
    // A missing name, a variable that is no function, an empty name and null are all refused
    // quietly: the result stays as it was and no error is reported.
    for (const wchar_t* name : {L"missing", L"number", L"", static_cast<const wchar_t*>(nullptr)})
        EXPECT_FALSE(control->CallJScript(name, {}, result));
    EXPECT_EQ(result, L"untouched");
    EXPECT_EQ(parent.errors, Texts{});

    EXPECT_TRUE(control->CallJScript(L"join", {L"甲", L"2"}, result));
    // The trailing 2 is arguments.length, added as text behind the second argument.
    EXPECT_EQ(result, L"甲+22");
    EXPECT_TRUE(control->CallJScript(L"assigned", {}, result));
    EXPECT_EQ(result, L"1.5");
    EXPECT_FALSE(control->CallJScript(L"fail", {}, result));
    EXPECT_EQ(parent.errors, Texts{folder.Path(L"page.htm(4): boom")});
}

TEST_F(WebCtrlWndTest, CallBacksGoByNameAndContext) {
    control->AddJSCallBackFunc(L"ONE", &OnCall, Context());
    // With ALL gone, just the keyword one has a receiver, and it matches in another letter case.
    control->DeleteJSCallBackFunc(L"ALL", &OnCall, Context());
    // An empty name and a null function match anything, but the context is a different one, so
    // nothing is removed.
    control->DeleteJSCallBackFunc(L"", nullptr, Context() + 1);
    Run("external.Call('one'); external.Call('two');");
    // With the right context the same call removes all that is left, so the second page reaches
    // nobody.
    control->DeleteJSCallBackFunc(L"", nullptr, Context());
    Run("external.Call('one');");
    EXPECT_EQ(keywords, Texts{L"one"});
}

TEST_F(WebCtrlWndTest, RunsExactlyTheScriptsOfADocumentInOrder) {
    Write(L"sub dir\\a.js", "external.Call('file');");
    // The name contains a space, # and a literal %20. In a plain path these belong to the name,
    // while ?code=1 behind it must still be cut off. The page mixes script tags that must not run,
    // in a comment, an attribute and a template, with forms that must: upper case, an HTML comment
    // around the code, and a last script that is never closed.
    const std::wstring page = Write(L"页 #1%20.htm", R"html(<!DOCTYPE html><html>
        <!-- <script>external.Call('comment')</script> -->
        <p title="<script>">1 < 2</p>
        <SCRIPT LANGUAGE=JavaScript><!--
            external.Call('inline</b>');
        //--></SCRIPT >
        <script type="text/template">external.Call('template')</script>
        <body onload="external.Call('onload')">
        <script src='sub%20dir/a.js?v=2'>external.Call('ignored')</script>
        <script type="text/javascript">
            clearTimeout(setTimeout(function () { external.Call('cancelled'); }, 0));
            window.setTimeout(function () { setTimeout("external.Call('timeout')", 1); }, 1);
            external.Call('unclosed');)html");
    Go(page + L"?code=1");
    // The timers run after the load has ended, so Go alone does not wait for them.
    ASSERT_TRUE(test::PumpUntil([&] { return keywords.size() >= 5; }));
    // An external script runs in its place and its inline text is ignored. onload waits for the
    // scripts behind the body tag, and the cancelled timer never shows.
    EXPECT_EQ(keywords, (Texts{L"inline</b>", L"file", L"unclosed", L"onload", L"timeout"}));
    EXPECT_EQ(parent.errors, Texts{});
}

TEST_F(WebCtrlWndTest, ReadsUtf8AndCodePage936) {
    const std::wstring script = L"<script>external.Call('行情')</script>";
    Go(Write(L"a.htm", T2C(script, CP_UTF8)));
    // The byte order mark outweighs the declaration of gbk.
    Go(Write(L"b.htm", "\xEF\xBB\xBF<meta charset=gbk>" + T2C(script, CP_UTF8)));
    // Neither marked nor declared, and not valid UTF-8, so it has to be read as code page 936.
    Write(L"文 件.htm", T2C(script));
    // Escaped and plain characters are mixed in one address, and the part behind # is no part of
    // the file name.
    Go(L"file:///" + util::ReplaceAll(folder.Path(), L"\\", L"/") + L"%E6%96%87%20件.htm#top");
    // In code page 936 this character is valid UTF-8 too, so only the declaration tells.
    Go(Write(L"c.htm", T2C(L"<meta content='text/html; charset=GB2312'><script>external.Call('一')</script>")));
    EXPECT_EQ(keywords, (Texts{L"行情", L"行情", L"行情", L"一"}));
}

TEST_F(WebCtrlWndTest, AnErrorIsReportedWithItsPlaceAndEndsOnlyItsScript) {
    Write(L"bad.js", "\n\nvar = ;");
    const test::MessageBoxes boxes;
    Go(Write(L"page.htm", "<html>\n<script>\nnothing();external.Call('skipped')</script><script src=bad.js></script>"
                          "<script src=gone.js></script><script>external.Call('next')</script>"));
    EXPECT_EQ(keywords, Texts{L"next"});
    ASSERT_EQ(parent.errors.size(), 3u);
    EXPECT_TRUE(parent.errors[0].starts_with(folder.Path(L"page.htm(3): "))) << parent.errors[0];
    EXPECT_TRUE(parent.errors[1].starts_with(folder.Path(L"bad.js(3): "))) << parent.errors[1];
    // A script that cannot be loaded has no line and is reported with 0.
    EXPECT_TRUE(parent.errors[2].starts_with(folder.Path(L"gone.js(0): "))) << parent.errors[2];
    EXPECT_TRUE(boxes.shown.empty());

    control->SetSilent(FALSE);
    Run("throw 1");
    // Without silent mode the same kind of error opens one message box.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(WebCtrlWndTest, APageFromTheNetworkCannotReachThisMachine) {
    const std::string local = T2C(L"file:///" + Write(L"local.js", "external.Call('local')"));
    LoopbackServer server([&](const test::HttpRequest& request) {
        // Making an ActiveX object throws for a page from the network, so created is never
        // reported.
        if (request.Line() == "GET /lib.js HTTP/1.1")
            return HttpAnswer("external.Call('remote'); new ActiveXObject('Scripting.FileSystemObject');"
                              "external.Call('created')");
        // From /a/page the relative address ../lib.js leads to /lib.js. The second script names a
        // local file that exists, so its failure is a refusal and not a missing file.
        return HttpAnswer("<script src='../lib.js'></script><script src='" + local + "'></script>");
    });
    // The last three arguments are the extra headers, the data and its length; giving data turns
    // the request into a POST.
    Await([&] { control->Navigate(server.Url(L"/a/page?x=1").c_str(), 0, nullptr, L"X-Test: 1\r\n", "k=v", 3); });
    EXPECT_EQ(keywords, Texts{L"remote"});
    // One error comes from the refused object and one from the refused local script.
    EXPECT_EQ(parent.errors.size(), 2u);
    const test::HttpRequest first = server.Requests().at(0);
    EXPECT_EQ(first.Line(), "POST /a/page?x=1 HTTP/1.1");
    EXPECT_NE(first.head.find("X-Test: 1"), std::string::npos);
    EXPECT_EQ(first.body, "k=v");
}

TEST_F(WebCtrlWndTest, AFailedNavigationLeavesNoPage) {
    // The error page carries a script to show that the body of a failed answer is not run.
    const LoopbackServer server(HttpAnswer("<script>external.Call('error page')</script>", 404));
    // Loads a good page first, so that f would still be callable if a failure left the old page in
    // place.
    Run("function f() {}");
    Go(server.Url(L"/"));
    EXPECT_EQ(parent.failureStatus, 404);
    Go(folder.Path(L"missing.htm"));
    CString result;
    EXPECT_FALSE(control->CallJScript(L"f", {}, result));
    EXPECT_EQ(keywords, Texts{});
}

TEST_F(WebCtrlWndTest, KeepsAHistory) {
    const auto page = [&](const std::string& name) {
        return Write(C2T(name), "<script>external.Call('" + name + "')</script>");
    };
    const auto canGo = [&] { return std::pair(parent.enabled[WEBCOMMAND_BACK], parent.enabled[WEBCOMMAND_FORWARD]); };
    // Not awaited: the next navigation replaces it before it has loaded, so it neither runs nor
    // enters the history.
    control->Navigate(page("overtaken").c_str());
    Go(page("a"));
    EXPECT_EQ(canGo(), std::pair(false, false));
    Go(page("b"));
    EXPECT_EQ(canGo(), std::pair(true, false));
    Await([&] { control->GoBack(); });
    EXPECT_EQ(canGo(), std::pair(false, true));
    Await([&] { control->GoForward(); });
    // Loads b again without adding an entry, so the next step back still leads to a.
    Await([&] { control->Refresh(); });
    Await([&] { control->GoBack(); });
    control->SetHomeURL(page("home").c_str());
    Await([&] { control->GoHome(); });
    // Going home from a drops b, which lay ahead, and leaves a as the page to go back to.
    EXPECT_EQ(canGo(), std::pair(true, false));
    EXPECT_EQ(keywords, (Texts{L"a", L"b", L"a", L"b", L"b", L"a", L"home"}));
}

TEST_F(WebCtrlWndTest, SurvivesBeingEndedFromInsideThePage) {
    const std::wstring other = Write(L"other.htm", "");
    // Each ending strikes while external.Call is still running: the window is destroyed, the
    // object is deleted, or another page is loaded by a nested message loop.
    const std::function<void()> endings[] = {
        [&] { control->DestroyWindow(); },
        [&] { control.reset(); },
        [&] { Go(other); },
    };
    // The timer is still pending when the page ends and must not keep anything alive or fire. The
    // return value shows that the function runs to its end although its page is gone.
    const std::string act = "function act() { setTimeout(function () { external.Call('timeout'); }, 20000);"
                            "external.Call('act'); return 'end'; }";
    for (const auto& ending : endings) {
        onAct = ending;
        keywords.clear();
        Open();
        // First the ending strikes during loading, so the second script must not run. Navigate is
        // used without Await, because a destroyed control never reports the end of the load.
        control->Navigate(
            Write(L"loading.htm", "<script>" + act + "act()</script><script>external.Call('next')</script>").c_str());
        ASSERT_TRUE(test::PumpUntil([&] { return !keywords.empty(); }));

        // The first half may have left no usable control. The second half ends the page from
        // inside CallJScript, which must still deliver the result.
        Open();
        Run(act);
        CString result;
        EXPECT_TRUE(control->CallJScript(L"act", {}, result));
        EXPECT_EQ(result, L"end");
        // One call comes from the loading page and one from CallJScript; neither next nor timeout
        // appears.
        EXPECT_EQ(keywords, (Texts{L"act", L"act"}));
    }
    EXPECT_EQ(parent.errors, Texts{});
}

TEST_F(WebCtrlWndTest, APageThatIsLeftFreesWhatItsScriptHeld) {
    // Adds up the blocks in use in all heaps of the process, so memory held by the script engine
    // counts too.
    const auto heapInUse = [] {
        size_t bytes = 0;
        // The first call only asks for the number of heaps, the second fills in their handles.
        std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
        GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
        for (HANDLE heap : heaps) {
            // Locked so that no other thread changes the heap during the walk.
            HeapLock(heap);
            for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
                bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
            HeapUnlock(heap);
        }
        return bytes;
    };
    // Counts this thread's message-only windows. Passing the last window found makes FindWindowExW
    // go on behind it.
    const auto messageWindows = [] {
        int count = 0;
        for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
            count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        return count;
    };
    // Wine's engine keeps a fixed amount for each page whatever its host does, so small and large pages are compared.
    const auto growthWith = [&](const std::string& length) {
        const size_t before = heapInUse();
        for (int i = 0; i < 5; ++i) {
            // The text doubles until it reaches the length: for 1000000 it becomes 2^20
            // characters, about 2 MB in UTF-16. The timer of 1000 seconds is still waiting when
            // the page is left, and its function calls external with the text.
            Run("var text = 'x'; while (text.length < " + length +
                ") text += text; text.indexOf('y');"
                "function f() { return external.Call(text); } window.onload = function () { setTimeout(f, 1e6); };");
        }
        // Leaves the fifth page too, so that none of the five is still open when the heap is
        // measured.
        Run("");
        return heapInUse() - before;
    };
    // One page is loaded before the first measurement, so that what the engine sets up once is not
    // taken for growth.
    Run("");
    const int windows = messageWindows();
    const size_t fixed = growthWith("1");
    // Five leaked texts would add about 10 MB, far more than the allowed million bytes.
    EXPECT_LT(growthWith("1000000"), fixed + 1'000'000);
    // The engine ends the windows of a page that is left through messages of their own; a leaked one never goes.
    EXPECT_TRUE(test::PumpUntil([&] { return messageWindows() == windows; })) << messageWindows() << " of " << windows;
}

TEST_F(WebCtrlWndTest, DownloadsWithoutBlocking) {
    // This server never answers, so its request stays open for the whole test.
    LoopbackServer stalling([](const test::HttpRequest&) { return std::nullopt; });
    const tagwrReqMsg stalled = WholeRequest(stalling.Url(L"/"));
    const DWORD pending = control->ReqWebURL(&stalled);

    const LoopbackServer server(HttpAnswer(T2C(L"行情")));
    // The space and the Chinese character are sent escaped, and the part behind # is not sent.
    const tagwrRspMsg& response = Download(WholeRequest(server.Url(L"/a b?q=文#here")));
    EXPECT_EQ(response.result, 200);
    EXPECT_STREQ(response.function, L"done");
    // The bytes carry no charset and are read as code page 936.
    EXPECT_STREQ(response.text, L"行情");
    EXPECT_EQ(server.Requests().at(0).Line(), "GET /a%20b?q=%E6%96%87 HTTP/1.1");

    // Copied first, because the response is not to be used once it has been given up.
    const DWORD number = response.request;
    control->OnRspWebURLComplete(number);
    EXPECT_EQ(control->OnRspWebURL(number), nullptr);
    EXPECT_EQ(control->OnRspWebURL(pending), nullptr);
    // Deletes the control while the stalled request is still under way; this must neither hang nor
    // crash.
    control.reset();
}

TEST_F(WebCtrlWndTest, ASplitAddressIsPutTogetherAndHonoursTls) {
    const LoopbackServer server(HttpAnswer("ok"));
    constexpr char kSegment[] = "文.txt";
    // Host, port, directory and segment come apart and are joined with a slash between directory
    // and segment.
    tagwrReqMsg request{.mode = WEBREQ_SPLIT_URL, .url = L"127.0.0.1", .port = server.Port(), .directory = L"/a/b"};
    request.segment = kSegment;
    // The size includes the closing zero, which must not appear in the address.
    request.segmentSize = sizeof kSegment;
    EXPECT_STREQ(Download(request).text, L"ok");
    EXPECT_EQ(server.Requests().at(0).Line(), "GET /a/b/%E6%96%87.txt HTTP/1.1");

    request.secure = 1;
    // The server speaks no TLS, so the handshake fails.
    EXPECT_EQ(Download(request).result, -1);
    // Held in a variable because a span over a temporary would dangle.
    const auto requests = server.Requests();
    // The first entry is the plain request from above. A later one may hold bytes of the
    // handshake, but a readable GET would mean a fall back to an open connection.
    for (const test::HttpRequest& later : std::span(requests).subspan(1))
        EXPECT_EQ(later.head.find("GET"), std::string::npos);
}

TEST_F(WebCtrlWndTest, AFailedDownloadHasANegativeResult) {
    const LoopbackServer failing(HttpAnswer("sorry", 500));
    // Promises ten bytes and sends four, so the answer is incomplete despite its status 200.
    const LoopbackServer cutShort("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    LoopbackServer refusing("");
    // Stopped before use, so nothing listens at its address any more.
    refusing.Stop();
    const std::pair<std::wstring, long> cases[] = {
        {failing.Url(L"/"), -500},
        {cutShort.Url(L"/"), -1},
        {refusing.Url(L"/"), -1},
        {L"file:///" + Write(L"secret.txt", "secret"), -1},
    };
    for (const auto& [url, result] : cases) {
        const tagwrRspMsg& response = Download(WholeRequest(url));
        EXPECT_EQ(response.result, result) << url;
        // The text stays empty even where the server sent a body, such as sorry or half.
        EXPECT_STREQ(response.text, L"");
    }
}

} // namespace
