// The downloads of one web control window, from the request until its response is consumed.
#pragma once

#include "util/web/task_queue.h"

#include <util/web_request.h>

#include <map>
#include <string>

namespace util::web {

class Downloads {
public:
    // Answers the download's number, or 0.
    DWORD Start(const tagwrReqMsg& request, HWND notifyWindow);
    // Null until the download has finished.
    const tagwrRspMsg* Find(WPARAM number) const;
    void Forget(WPARAM number) { m_responses.erase(number); }

private:
    struct Response {
        tagwrRspMsg record;
        std::wstring text;
    };

    void Finish(Response response, HWND notifyWindow);

    TaskQueue m_tasks;
    std::map<WPARAM, Response> m_responses;
    DWORD m_lastNumber = 0;
};

} // namespace util::web
