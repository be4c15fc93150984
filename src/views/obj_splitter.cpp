#include <plinth/views/obj_splitter.h>

#include <algorithm>

namespace {

// Where the search for the panes' common extent starts.
constexpr LONG kFarAway = 9999;

void PlacePane(CFunctionObj& pane, RECT rect) {
    pane.SetParam(IDOBJP_RECT, &rect);
}

} // namespace

CObjSplitter::CObjSplitter(CFunctionObj* parent) : CFunctionObjEx(parent) {}

// The window goes first: a press that reached it while the object is being released would drag with a bound list
// that is gone. Those who hear of the release hear it then, while the list is still there.
CObjSplitter::~CObjSplitter() {
    CWnd::DestroyWindow();
    AnnounceRelease();
}

void CObjSplitter::BindObj(CFunctionObj* object, unsigned long side, int minimum) {
    if (object)
        m_bound.push_back({object, side, minimum});
}

std::vector<CObjSplitter::BoundObject>::iterator CObjSplitter::FirstEntryOf(const CFunctionObj* object) {
    return std::find_if(m_bound.begin(), m_bound.end(),
                        [object](const BoundObject& entry) { return entry.object == object; });
}

void CObjSplitter::UnbindObj(CFunctionObj* object) {
    if (const auto entry = FirstEntryOf(object); entry != m_bound.end())
        m_bound.erase(entry);
}

void CObjSplitter::SetMinLimit(CFunctionObj* object, int minimum) {
    if (const auto entry = FirstEntryOf(object); entry != m_bound.end() && minimum >= 1)
        entry->minimum = minimum;
}

void CObjSplitter::UnbindAllObjs(unsigned long side) {
    std::erase_if(m_bound, [side](const BoundObject& entry) { return side == 0 || entry.side == side; });
}

// Visits, in binding order, each pane that the bar splits, with its rectangle. A pane that is being laid out may bind,
// unbind, or delete the splitter.
template <class Visit>
void CObjSplitter::ForEachPane(Visit visit, DWORD side) {
    const auto alive = WatchWnd();
    for (size_t index = 0; alive && index < m_bound.size(); ++index) {
        const BoundObject entry = m_bound[index];
        if (!SplitsSide(entry.side) || (side != 0 && entry.side != side))
            continue;
        // Zeroed, so that a pane which looks for a size word finds the record too short and keeps out of it.
        CRect rect;
        if (entry.object->GetParam(IDOBJP_RECT, &rect) == OBJR_OK && alive)
            visit(entry, rect);
    }
}

std::vector<CYKSplitter::Pane> CObjSplitter::MeasurePanes(DWORD side) {
    std::vector<Pane> panes;
    ForEachPane(
        [&](const BoundObject& entry, const CRect& rect) {
            panes.push_back({rect, entry.side, entry.minimum});
        },
        side);
    return panes;
}

void CObjSplitter::RecalcLayout() {
    if (m_bound.empty() || !HasWindow())
        return;
    CRect bar;
    GetParam(IDOBJP_RECT, &bar);
    ForEachPane([&](const BoundObject& entry, const CRect& rect) {
        PlacePane(*entry.object, AgainstBar(rect, entry.side, bar));
    });
}

void CObjSplitter::GetSplitterWndRect(RECT& out, BOOL adjust) {
    const util::SplitAxis* axis = Axis();
    if (!axis)
        return;
    const int thickness = m_thickness;
    // A pane that is measured may delete the splitter.
    const auto alive = WatchWnd();
    out.*axis->crossStart = kFarAway;
    out.*axis->crossEnd = 0;
    for (const Pane& pane : MeasurePanes(0)) {
        out.*axis->crossStart = std::min(out.*axis->crossStart, pane.rect.*axis->crossStart);
        out.*axis->crossEnd = std::max(out.*axis->crossEnd, pane.rect.*axis->crossEnd);
        if (pane.side == axis->sideBefore)
            out.*axis->start = pane.rect.*axis->end;
        else
            out.*axis->end = pane.rect.*axis->start;
    }
    if (out.*axis->start != out.*axis->end)
        return;

    out.*axis->end += thickness;
    if (!adjust || !alive)
        return;
    ForEachPane(
        [&](const BoundObject& entry, CRect rect) {
            rect.*axis->start += thickness;
            PlacePane(*entry.object, rect);
        },
        axis->sideAfter);
}

long CObjSplitter::SetParam(unsigned long id, void* value) {
    if (id == IDOBJP_RECT && value)
        MoveWindow(*static_cast<const RECT*>(value));
    return OBJR_OK;
}

long CObjSplitter::GetParam(unsigned long id, void* value) {
    if (id == IDOBJP_RECT && value && HasWindow())
        *static_cast<RECT*>(value) = GetRectInParent();
    return OBJR_OK;
}

long CObjSplitter::StartUp(tagObjStartup*) {
    return OBJR_OK;
}

void CObjSplitter::Release() {}

const util::MessageMap* CObjSplitter::GetMessageMap() const {
    static const util::MessageMap map{CYKSplitter::GetMessageMap(),
                                      {util::OnMessage<WM_LBUTTONDOWN>(&CObjSplitter::OnLButtonDown)}};
    return &map;
}

void CObjSplitter::OnLButtonDown(UINT, CPoint point) {
    if (NMHDR moved{.code = NM_SPLITTERMOVED}; !m_bound.empty() && Drag(point))
        NotifyParent(&moved);
}

LRESULT CObjSplitter::NotifyParent(NMHDR* header) {
    return header ? SendNotification(*header) : OBJR_ERROR;
}
