// The map from names to texts of exported signatures.
#pragma once

#include <classlib/string.h>

#include <map>

class CMap {
public:
    void SetAt(const CString& name, const CString& text) { m_texts[name] = text; }
    bool IsEmpty() const { return m_texts.empty(); }

    // Leaves `text` alone when the name is unknown.
    bool Lookup(const CString& name, CString& text) const {
        const auto found = m_texts.find(name);
        if (found == m_texts.end())
            return false;
        text = found->second;
        return true;
    }

private:
    std::map<CString, CString> m_texts;
};
