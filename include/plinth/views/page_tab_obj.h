// The page tab as a function object, with a border line on its right and bottom edges.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>

#include <util/page_tab.h>

class PLINTH_API CYkPageTabObj : public CYkPageTab, public CFunctionObjEx {
public:
    CYkPageTabObj();
    explicit CYkPageTabObj(CFunctionObj* parent);
    ~CYkPageTabObj() override;

    // IDOBJP_RECT and IDOBJP_FOCUS take effect, and yet answer OBJR_NOTSUPPORTED.
    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;

    void SetMyBordColor(COLORREF color);

protected:
    const util::MessageMap* GetMessageMap() const override;
    void PaintPageTab(HDC dc, int selected) override;

    void OnPaint();
    void OnSize(UINT type, int width, int height);

    COLORREF m_borderColor = RGB(0xA8, 0, 0);
};
