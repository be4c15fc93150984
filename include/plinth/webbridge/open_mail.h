// The mail that a page is reading or writing.
#pragma once

#include <plinth/host/mail_records.h>

#include <map>
#include <string>

struct tagOpenMailTexts {
    std::wstring from;
    std::wstring to;
    std::wstring title;
    std::wstring content;
    std::wstring larkCode;
    std::wstring titleStyle;
    std::wstring productTypeText;
    std::wstring productTypeNumber;
    std::wstring productTypeTaskId;
    DWORD sourceSeq = 0;
    int infoType = 0;
    std::wstring protype;
    std::wstring infoText;
    std::wstring subno;
    std::wstring fromName;
    std::wstring toName;
};

struct tagOpenMail {
    int nextAttachId = 0;
    tagOpenMailTexts texts;
    // The bytes of each attachment's record, by its ID.
    std::map<int, std::string> attachments;
    tagMail header = {};
    BOOL isDraft = FALSE;
};
