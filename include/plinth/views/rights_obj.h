// The rights that a view needs, and the placeholders painted for a user who lacks them.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/views/configured_font.h>

#include <classlib/dc.h>

#include <string_view>
#include <vector>

// The check mode that asks for nothing; any other is the mode of the account object's rights query.
inline constexpr int RIGHTS_UNCHECKED = -1;

// The drawing operations do nothing without a context. Those that may go without an area use the object's rectangle.
class PLINTH_API CYRightsObj : public CFunctionObjEx {
public:
    CYRightsObj();
    explicit CYRightsObj(CFunctionObj* parent);
    CYRightsObj(const CYRightsObj&);
    CYRightsObj& operator=(const CYRightsObj&);
    ~CYRightsObj() override;

    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;

    virtual void SetRights(short* ids, int count, int mode);
    virtual void SetRightsForExch(unsigned char* exchanges, short count, int mode);
    virtual bool HaveRights();
    virtual void Clear();
    virtual void DrawRightsView(CDC* dc, RECT* area);
    // These two say that the commodity does not support what the suffix names.
    virtual void DrawSupportView(HDC dc, RECT* area, const wchar_t* suffix);
    virtual void DrawSupportTechView(HDC dc, RECT* area, RECT* second, RECT* reference, const wchar_t* suffix);
    virtual long Navigage();

protected:
    const RECT& AreaOrOwn(const RECT* area) const { return area ? *area : m_objectRect; }
    // With the background colour read afresh, and short of the area's last column and row.
    void PaintNotice(HDC dc, const RECT& area, std::wstring_view text);
    // With the background colour as it is; the text goes into the lower half of its area.
    void PaintNotice(HDC dc, const RECT& background, const RECT& textArea, std::wstring_view text);
    // From the area's top to its bottom, at the reference's right edge.
    void PaintDivider(HDC dc, const RECT& area, const RECT* reference) const;

    std::vector<short> m_rightIds;
    int m_checkMode = RIGHTS_UNCHECKED;
    plinth::ConfiguredFont m_textFont;
};

// For the branded analysis product. Its list holds the levels, 1 to 3, that may see the content.
class PLINTH_API CYLarkEyesRightsObj : public CYRightsObj {
public:
    CYLarkEyesRightsObj();
    explicit CYLarkEyesRightsObj(CFunctionObj* parent);

    void SetRights(short* levels, int count, int mode) override;
    // The user's own level must be in the list; a higher one does not stand in for it.
    bool HaveRights() override;
    void DrawRightsView(CDC* dc, RECT* area) override;

    // These need their areas.
    virtual void DrawRightsView2(CDC* dc, RECT* area);
    virtual void DrawTechView(HDC dc, RECT* background, RECT* text, RECT* reference);
    virtual void DrawTrechView(HDC dc, RECT* area);
    virtual void DrawRightView(HDC dc, RECT* area);

    // Admits every level from now on, and answers the user's; 0 is none.
    int HaveLarkEyeRights();
    // Sets the list to what the formula's flags, or else its name, ask for. One that asks for nothing in particular is
    // judged by the list as it was.
    bool HaveFormulaExecuteRight(unsigned long flags, bool checkNames, unsigned short kind, wchar_t* formula);

protected:
    wchar_t m_text[256] = {};

private:
    int GetLarkEyeRights();
    void RequireLevel(short lowest);
};
