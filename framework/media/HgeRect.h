#pragma once
// A float rectangle that grows to enclose points.

class hgeRect {
public:
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;

    // Encloses nothing yet.
    void Clear() { m_clean = true; }
    void Encapsulate(float x, float y);

private:
    bool m_clean = true;
};
