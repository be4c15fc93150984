// The table of all keywords that a page may call, and the few that are answered without a notification.
#pragma once

#include <plinth/webbridge/web_process.h>

#include <span>
#include <string_view>

class WebKeywords {
public:
    // What p1 of the notification points at.
    enum class Channel { Result, Buffer, ShortBuffer, Allocated };
    // Without these arguments the reply is empty. A keyword that needs all three gets them as a tagWebTextTriple.
    enum class Required { Nothing, First, AllThree };

    // Null for those that are absent.
    struct Arguments {
        const wchar_t* a1;
        const wchar_t* a2;
        const wchar_t* a3;
    };

    // The host's tables as this call asked them of the resolver; none is null.
    struct Tables {
        const _IDataInterface* data;
        const _IConfigFuncs* config;
        const _IMarketIntra* main;
    };

    using Handler = void (CWebProcess::*)(UINT code, NMHDR* header, long* handled);
    using Answer = std::wstring (*)(CWebProcess& process, const Tables& tables, const Arguments& arguments);

    struct Row {
        std::wstring_view keyword;
        UINT code;
        Channel channel;
        Required required;
        Handler handler;
        Answer answer = nullptr; // In place of a code and a handler.
    };

    static std::span<const Row> All();
    // Null when there is none. Keywords match without regard to case.
    static const Row* Find(std::wstring_view keyword);
    static const Row* Find(UINT code);

    // Raises the row's notification and leaves in the result what came back through its channel.
    static void Notify(CWebProcess& process, const Row& row, const Arguments& arguments, CString& result);

private:
    static std::wstring Color(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring SuitUrl(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring CharInfo(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring GotoWorkTable(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring GotoView(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring ShowMessageBox(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring LogOperation(CWebProcess& process, const Tables& tables, const Arguments& arguments);
    static std::wstring SetPageTimer(CWebProcess& process, const Tables& tables, const Arguments& arguments);
};
