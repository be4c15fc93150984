#include <plinth/funcobj/combo_param.h>

#include "helpers/caller_array.h"

#include <algorithm>

CComboParamParser::CComboParamParser() = default;

CComboParamParser::CComboParamParser(const tagComboParam& record) {
    *this = record;
}

CComboParamParser::CComboParamParser(const CComboParamParser& other) {
    *this = other;
}

CComboParamParser::~CComboParamParser() = default;

CComboParamParser& CComboParamParser::operator=(const CComboParamParser& other) {
    if (this != &other) {
        m_items = other.m_items;
        UpdateRecord();
        m_record.cbSize = other.m_record.cbSize;
    }
    return *this;
}

CComboParamParser& CComboParamParser::operator=(const tagComboParam& record) {
    // Through a copy, because the record may be this parser's own. A count that cannot be in memory counts as none.
    const auto items = plinth::CallerArray(record.pItems, record.nCount);
    m_items = std::vector(items.begin(), items.end());
    UpdateRecord();
    return *this;
}

int CComboParamParser::AddParam(const tagParamItem& item) {
    if (tagParamItem* existing = GetParam(item.nID))
        *existing = item;
    else
        m_items.push_back(item);
    return UpdateRecord();
}

int CComboParamParser::AddParam(int id, void* value) {
    return AddParam({id, value});
}

int CComboParamParser::RemoveParam(int index) {
    if (index >= 0 && index < Count())
        m_items.erase(m_items.begin() + index);
    return UpdateRecord();
}

void CComboParamParser::Clear() {
    m_items.clear();
    UpdateRecord();
}

tagParamItem* CComboParamParser::GetParam(int id) {
    const auto found = std::ranges::find(m_items, id, &tagParamItem::nID);
    return found == m_items.end() ? nullptr : &*found;
}

tagParamItem CComboParamParser::operator[](int index) const {
    return index >= 0 && index < Count() ? m_items[index] : tagParamItem{};
}

int CComboParamParser::Count() const {
    return static_cast<int>(m_items.size());
}

bool CComboParamParser::IsEmpty() const {
    return m_items.empty();
}

tagComboParam* CComboParamParser::GetComboParam() {
    return &m_record;
}

int CComboParamParser::UpdateRecord() {
    m_record = {sizeof(tagComboParam), Count(), m_items.empty() ? nullptr : m_items.data()};
    return m_record.nCount;
}
