/*
 * Grows a rectangle point by point; the first point after a clear replaces all edges.
 */
#include "framework/media/HgeRect.h"

void hgeRect::Encapsulate(float x, float y) {
    if (m_clean) {
        x1 = x2 = x;
        y1 = y2 = y;
        m_clean = false;
        return;
    }
    if (x < x1) x1 = x;
    if (x > x2) x2 = x;
    if (y < y1) y1 = y;
    if (y > y2) y2 = y;
}
