/*
 * Paints each shape by measuring how far every nearby pixel centre lies from its edge, turning
 * that distance into coverage and handing it to Blend. Span first limits the loops to the rows and
 * columns that the shape can touch inside the picture. Shapes are laid over what is already there,
 * so the order of the calls decides what ends up on top.
 */
#include "tools/builder/Canvas.h"

#include <algorithm>
#include <cmath>

namespace QX::Content {
namespace {

float Channel(std::uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFF); }

// Signed distance from (px, py) to a rounded rectangle; negative inside.
float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    // qx and qy tell how far the point lies beyond the inner rectangle left after taking r off
    // every side. For a 10 by 10 rectangle at the origin with r = 2, the point (5, 0.5) gives qx =
    // -3 and qy = 1.5, so the result is 1.5 - 2 = -0.5: half a pixel inside.
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float qx = std::fabs(px - cx) - (w * 0.5f - r);
    const float qy = std::fabs(py - cy) - (h * 0.5f - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage of a pixel whose centre lies at signed distance d from an edge.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// The pixel rows or columns a shape from `from` to `to` can touch, within
// [0, size): a pixel more than one away has no coverage, so the rest of a
// large picture is not visited for each small shape.
struct SSpan {
    // The end is one past the last row or column.
    int first, end;
};
SSpan Span(float from, float to, int size) {
    // From 2.3 to 5.6 in a size of 10 gives first 1 and end 7.
    const int first = std::max(0, static_cast<int>(std::floor(from)) - 1);
    const int end = std::min(size, static_cast<int>(std::ceil(to)) + 1);
    // A shape wholly outside the picture would put the end before the start; this makes the span
    // empty instead.
    return {first, std::max(first, end)};
}

}  // namespace

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, float t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Works on one channel at a time, alpha included: 0 mixed with 255 at t = 0.5 gives 127.5,
        // stored as 128.
        const float v = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t;
        out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
    }
    return out;
}

void CCanvas::Blend(int x, int y, std::uint32_t color, float coverage) {
    // Pixels outside the picture are ignored, so callers may draw over its edges.
    if (x < 0 || y < 0 || x >= m_picture.width || y >= m_picture.height || coverage <= 0.0f) return;
    std::uint32_t& dst = m_picture.At(x, y);
    const float sa = Channel(color, 24) / 255.0f * std::min(coverage, 1.0f);
    const float da = Channel(dst, 24) / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    // Nothing visible results, and the division by oa below would be by zero.
    if (oa <= 0.0f) return;
    std::uint32_t out = static_cast<std::uint32_t>(std::lround(oa * 255.0f)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        // Colours are stored without their alpha multiplied in, hence the division: half-covered
        // white on a clear pixel stays white and only its alpha drops.
        const float v = (Channel(color, shift) * sa + Channel(dst, shift) * da * (1.0f - sa)) / oa;
        out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
    }
    dst = out;
}

void CCanvas::RoundedRect(float x, float y, float w, float h, float radius, std::uint32_t top, std::uint32_t bottom) {
    const SSpan rows = Span(y, y + h, Height()), columns = Span(x, x + w, Width());
    for (int py = rows.first; py < rows.end; ++py) {
        // Measured at the row's centre: four rows from a whole y get 0.125, 0.375, 0.625 and
        // 0.875. A height of 1 or less uses the top colour alone.
        const float t = h > 1.0f ? std::clamp((py + 0.5f - y) / h, 0.0f, 1.0f) : 0.0f;
        const std::uint32_t color = Mix(top, bottom, t);
        for (int px = columns.first; px < columns.end; ++px)
            Blend(px, py, color, Coverage(RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius)));
    }
}

void CCanvas::RoundedFrame(float x, float y, float w, float h, float radius, float thickness, std::uint32_t color) {
    const SSpan rows = Span(y, y + h, Height()), columns = Span(x, x + w, Width());
    for (int py = rows.first; py < rows.end; ++py)
        for (int px = columns.first; px < columns.end; ++px) {
            const float d = RoundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
            // The band runs from the edge inwards by the thickness, so the frame never grows past
            // its rectangle beyond the soft edge.
            Blend(px, py, color, Coverage(std::fabs(d + thickness * 0.5f) - thickness * 0.5f));
        }
}

void CCanvas::Disc(float cx, float cy, float radius, std::uint32_t inner, std::uint32_t outer) {
    const SSpan rows = Span(cy - radius, cy + radius, Height()), columns = Span(cx - radius, cx + radius, Width());
    for (int py = rows.first; py < rows.end; ++py)
        for (int px = columns.first; px < columns.end; ++px) {
            const float r = std::hypot(px + 0.5f - cx, py + 0.5f - cy);
            Blend(px, py, Mix(inner, outer, std::clamp(r / radius, 0.0f, 1.0f)), Coverage(r - radius));
        }
}

void CCanvas::Ring(float cx, float cy, float radius, float thickness, std::uint32_t color) {
    // Unlike RoundedFrame, the band is centred on the radius, so half the thickness lies outside
    // it.
    const float reach = radius + thickness * 0.5f;
    const SSpan rows = Span(cy - reach, cy + reach, Height()), columns = Span(cx - reach, cx + reach, Width());
    for (int py = rows.first; py < rows.end; ++py)
        for (int px = columns.first; px < columns.end; ++px) {
            const float r = std::hypot(px + 0.5f - cx, py + 0.5f - cy);
            Blend(px, py, color, Coverage(std::fabs(r - radius) - thickness * 0.5f));
        }
}

void CCanvas::Star(float cx, float cy, float outerRadius, float innerRadius, int points, std::uint32_t color) {
    const float pi = 3.14159265f;
    const float reach = std::max(outerRadius, innerRadius);
    const SSpan rows = Span(cy - reach, cy + reach, Height()), columns = Span(cx - reach, cx + reach, Width());
    for (int py = rows.first; py < rows.end; ++py)
        for (int px = columns.first; px < columns.end; ++px) {
            const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
            // The quarter turn puts a tip straight up: there atan2 gives -pi/2, the angle becomes
            // 0 and the cosine 1.
            const float angle = std::atan2(dy, dx) + pi * 0.5f;
            // The edge radius swings with the angle: tips at the outer radius.
            const float swing = 0.5f + 0.5f * std::cos(angle * static_cast<float>(points));
            // Squaring narrows the tips: halfway between tip and valley the swing is 0.5, but the
            // edge has only a quarter of the way left to the outer radius's share.
            const float edge = innerRadius + (outerRadius - innerRadius) * swing * swing;
            Blend(px, py, color, Coverage(std::hypot(dx, dy) - edge));
        }
}

}  // namespace QX::Content
