// The information service's texts: on the client, its layout suites and local configuration, and HTML for pages.
#pragma once

#include "host/services/data_feed.h"

namespace host {

class ClientInfo : public Service {
public:
    explicit ClientInfo(SampleHost& host);

    // By name; a name that is not listed has an empty text.
    std::map<std::wstring, std::wstring> texts{{L"product", L"Plinth 示例终端"}};
    std::map<std::wstring, std::wstring> suites{{L"classic", L"http://localhost/suites/classic.html"},
                                                {L"compact", L"http://localhost/suites/compact.html"}};
    std::wstring localConfig = L"language=zh-CN";

private:
    void OfferHtml();

    DataFeed& m_feed;
    std::map<DWORD, std::wstring> m_htmlByRequest;
};

} // namespace host
