// A list of parameters that a receiver applies one by one, and the class that builds and reads such lists.
#pragma once

#include <plinth/base.h>

#include <vector>

struct tagParamItem {
    int nID;
    void* pValue; // Never owned.
};
PLINTH_ASSERT_SIZE32(tagParamItem, 8);
PLINTH_ASSERT_OFFSET32(tagParamItem, pValue, 4);

struct tagComboParam {
    DWORD cbSize;
    int nCount;
    tagParamItem* pItems;
};
PLINTH_ASSERT_SIZE32(tagComboParam, 12);
PLINTH_ASSERT_OFFSET32(tagComboParam, pItems, 8);

class PLINTH_API CComboParamParser {
public:
    CComboParamParser();
    CComboParamParser(const tagComboParam& record);
    CComboParamParser(const CComboParamParser& other);
    CComboParamParser& operator=(const CComboParamParser& other);
    CComboParamParser& operator=(const tagComboParam& record);
    ~CComboParamParser();

    // An item with the same ID is overwritten in place. These three answer the number of items afterwards.
    int AddParam(const tagParamItem& item);
    int AddParam(int id, void* value);
    int RemoveParam(int index);
    void Clear();

    // Null when no item has the ID.
    tagParamItem* GetParam(int id);
    // {0, null} for an index out of range.
    tagParamItem operator[](int index) const;
    int Count() const;
    bool IsEmpty() const;

    // Valid until the next change of the list.
    tagComboParam* GetComboParam();

private:
    int UpdateRecord();

    std::vector<tagParamItem> m_items;
    tagComboParam m_record{sizeof(tagComboParam), 0, nullptr};
};
