// A device context that collects drawing off-screen.
#pragma once

#include <plinth/base.h>

#include <classlib/dc.h>
#include <classlib/geometry.h>

class PLINTH_API CMemDC : public util::Canvas {
public:
    // The rectangle is a client rectangle: its origin is (0, 0).
    CMemDC(CDC* target, const RECT* rect);
    // Copies the rectangle to the target.
    ~CMemDC() override;

private:
    CDC* m_target;
    CRect m_rect;
};
