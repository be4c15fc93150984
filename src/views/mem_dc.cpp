#include <plinth/views/mem_dc.h>

CMemDC::CMemDC(CDC* target, const RECT* rect)
    : Canvas(target ? target->m_hDC : nullptr, rect ? CRect(*rect).Size() : SIZE{}), m_target(target),
      m_rect(rect ? *rect : RECT{}) {}

CMemDC::~CMemDC() {
    if (m_target)
        CopyTo(*m_target, m_rect);
}
