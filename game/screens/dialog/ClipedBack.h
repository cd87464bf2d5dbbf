#pragma once
// The split background of the story dialogs: one picture on the left half
// of the 800 x 600 layout, another on the right half, and a new right
// picture fading in over the old one in half a second. Each picture lives in
// a scene of its own, updated and drawn only when this drawable is drawn,
// under the engine's clipping rectangle of its half.

#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/PlainDrawable.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"
#include "framework/media/Scene.h"

class CClipedBack : public QX::CPlainDrawable {
public:
    CClipedBack();
    ~CClipedBack() override;

    // Replaces the left picture at once.
    void SetLeftBackground(const std::string& path);
    // With a left picture the new right one fades in; without, it is taken at once.
    void SetRightBackground(const std::string& path);
    QX::AnimationHolder GetLeftBackground() const { return m_left; }
    // The picture fading in, else the current right one.
    QX::AnimationHolder GetRightBackground() const { return m_incoming ? m_incoming : m_right; }

    void Draw() override;

private:
    // The picture made in the scene, playing "_idle" at the middle, stilled.
    static QX::AnimationHolder CreatePicture(const QX::THolder<QX::HGENS::CScene>& scene, const std::string& path);
    void EndFade();

    bool m_fading = false;
    // Seconds since the fade began.
    float m_fadeTime = 0.0f;
    QX::AnimationHolder m_incoming;
    QX::AnimationHolder m_left;
    QX::AnimationHolder m_right;
    QX::THolder<QX::HGENS::CScene> m_leftScene;
    QX::THolder<QX::HGENS::CScene> m_rightScene;
    QX::THolder<QX::HGENS::CScene> m_incomingScene;
};

QX::THolder<CClipedBack> CreateClipedBack();

// Stops the animation hosted in the picture's "_plate" and hides the one in
// its "_dark", so that the restaurant stands still and in daylight.
void PrepareDialogBackground(const QX::AnimationHolder& picture);
