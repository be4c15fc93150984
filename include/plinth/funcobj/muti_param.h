// Splits a text of pairs such as "a=1, b=(x,y)" into names and values. Parentheses guard the separators within them.
#pragma once

#include <plinth/base.h>

#include <string>
#include <vector>

class PLINTH_API CMutiParam {
public:
    CMutiParam();
    CMutiParam(const CMutiParam& other);
    CMutiParam& operator=(const CMutiParam& other);
    virtual ~CMutiParam();

    // Names are cut to 1023 characters.
    void SetMutiParamString(wchar_t* text, wchar_t itemSeparator, wchar_t nameSeparator);

    long GetFieldCount() const;
    // OBJR_BADINDEX leaves `out` as it was.
    long GetFieldName(unsigned index, std::wstring& out) const;
    long GetFieldValue(unsigned index, std::wstring& out) const;

private:
    std::vector<std::wstring> m_names;
    std::vector<std::wstring> m_values;
};
