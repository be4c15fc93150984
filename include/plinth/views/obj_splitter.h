// A splitter bar whose panes are function objects.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>

#include <util/splitter.h>

#include <vector>

// Here IDOBJP_RECT is a bare RECT without a size word, both for the splitter and for its panes. A pane that does not
// answer it with OBJR_OK is left out of the layout.
class PLINTH_API CObjSplitter : public CYKSplitter, public CFunctionObjEx {
public:
    explicit CObjSplitter(CFunctionObj* parent = nullptr);
    ~CObjSplitter() override;

    // `side` is one of the SPLITTER_ sides. The object is not owned, and must be unbound before it goes.
    void BindObj(CFunctionObj* object, unsigned long side, int minimum = 0);
    // An object that was bound twice has two entries; these two find the first.
    void UnbindObj(CFunctionObj* object);
    void SetMinLimit(CFunctionObj* object, int minimum);
    // Side 0 stands for all sides.
    void UnbindAllObjs(unsigned long side = 0);

    // The gap between the panes. Where they touch, the bar takes its thickness from the right or lower ones, and
    // `adjust` moves their edges out of its way.
    void GetSplitterWndRect(RECT& out, BOOL adjust);
    void RecalcLayout() override;

    // Every parameter answers OBJR_OK, but only IDOBJP_RECT does anything.
    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    long StartUp(tagObjStartup* startup) override;
    // Does nothing: a splitter is released by its destructor.
    void Release() override;

protected:
    struct BoundObject {
        CFunctionObj* object;
        DWORD side;
        int minimum;
    };
    PLINTH_ASSERT_SIZE32(BoundObject, 12);

    const util::MessageMap* GetMessageMap() const override;
    std::vector<Pane> MeasurePanes(DWORD side) override;

    void OnLButtonDown(UINT flags, CPoint point);
    // Answers the parent's reply to WM_NOTIFY, or OBJR_ERROR without a header.
    LRESULT NotifyParent(NMHDR* header);

    std::vector<BoundObject> m_bound;

private:
    // Only the panes of `side`, unless it is 0.
    template <class Visit>
    void ForEachPane(Visit visit, DWORD side = 0);
    std::vector<BoundObject>::iterator FirstEntryOf(const CFunctionObj* object);
};
