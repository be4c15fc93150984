// The system's edit, list and tab controls. DDX_Control ties these objects to the controls of a dialog template.
#pragma once

#include <classlib/handles.h>
#include <classlib/wnd.h>

#include <commctrl.h>

class CEdit : public CWnd {};

class UTIL_API CImageList {
public:
    // Empty, for images of that size.
    CImageList(int width, int height);

    HIMAGELIST GetSafeHandle() const { return m_images.get(); }

private:
    struct Destroyer {
        UTIL_API void operator()(HIMAGELIST images) const;
    };
    std::unique_ptr<std::remove_pointer_t<HIMAGELIST>, Destroyer> m_images;
};

class UTIL_API CListCtrl : public CWnd {
public:
    DWORD GetExtendedStyle() const;
    void SetExtendedStyle(DWORD style);
    // For the rows and the header. The images stay the caller's, to be freed only once the list is gone or holds null.
    void SetImageList(const CImageList* images);
    CWnd* GetHeaderCtrl() const;

    // Both answer the new index, or -1.
    int InsertColumn(int column, const wchar_t* heading, int width);
    int InsertItem(int item, const wchar_t* text);

    // Empty when there is no such item.
    CRect GetItemRect(int item) const;
    UINT GetItemState(int item, UINT mask) const;
    void SetItemState(int item, UINT state, UINT mask);
    void EnsureVisible(int item);
};

class UTIL_API CTabCtrl : public CWnd {
public:
    // Answers the new index, or -1.
    int InsertItem(int item, const wchar_t* text);
};
