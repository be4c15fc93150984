// The attributes of depositary receipts and of the stocks of innovative companies.
#pragma once

#include <plinth/helpers/commodities.h>

#include <map>
#include <string>

inline constexpr int CDRFIELD_KIND = 181;
inline constexpr int CDRFIELD_PROFIT = 182;
inline constexpr int CDRFIELD_VOTING = 183;

class PLINTH_API CCdrInfo {
public:
    CCdrInfo();
    CCdrInfo(const CCdrInfo&) = default;
    CCdrInfo& operator=(const CCdrInfo&) = default;
    virtual ~CCdrInfo();

    // Reads cdrcx.txt of the system folder. A missing file counts as read; a missing service does not.
    void LoadCdrInfo();
    // Reads the file if that has not been done. False, with the text unchanged, when the field has none.
    bool GetCdrField(const tagYCommodityReference* key, int field, std::wstring& text);

private:
    struct Attributes {
        char kind;
        char profit;
        char voting;

        // Null when the field has no text.
        const wchar_t* TextOf(int field) const;
    };

    std::map<tagYCommodityReference, Attributes> m_attributes;
    bool m_loaded = false;
};
