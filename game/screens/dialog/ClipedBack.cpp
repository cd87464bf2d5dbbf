/*
 * Draw is both clock and renderer here: it takes the engine's frame time, advances a running fade
 * and renders each scene under the clipping of its half. The setters only exchange pictures. A
 * right picture set while a left one exists waits in the incoming scene until Draw has run the
 * fade and EndFade hands it to the right scene, so the left background has to be set first if the
 * right one is to fade in.
 */
#include "game/screens/dialog/ClipedBack.h"

#include "framework/core/EngineRef.h"
#include "framework/core/InterfaceTable.h"

namespace {

// Behind everything the dialog shows.
constexpr int kBackLayer = -5;
constexpr float kCentreX = 400.0f;
constexpr float kCentreY = 300.0f;
// Clipping rectangles as (x, y, width, height).
constexpr int kHalfWidth = 400;
constexpr int kHeight = 600;

void ClipLeft(HGE* engine) { engine->Gfx_SetClipping(0, 0, kHalfWidth, kHeight); }
void ClipRight(HGE* engine) { engine->Gfx_SetClipping(kHalfWidth, 0, kHalfWidth, kHeight); }
// For HGE a rectangle of zero size means no clipping.
void Unclip(HGE* engine) { engine->Gfx_SetClipping(0, 0, 0, 0); }

void UpdateAndRender(const QX::THolder<QX::HGENS::CScene>& scene, float dt) {
    scene->Update(dt);
    scene->Render();
}

// Accepts an empty holder, so the setters can call it before a first picture exists.
void ClearPicture(QX::AnimationHolder& picture) {
    if (picture) picture->Clear();
    picture.Reset();
}

QX::HostedHolder FirstHosted(const QX::AnimationHolder& picture, const char* element) {
    const QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer> host(
        picture->FindDrawable(element));
    return host ? host->GetSubstituted(0) : QX::HostedHolder();
}

}  // namespace

void PrepareDialogBackground(const QX::AnimationHolder& picture) {
    if (!picture) return;
    if (const QX::HostedHolder plate = FirstHosted(picture, "_plate")) plate->Stop();
    if (const QX::HostedHolder dark = FirstHosted(picture, "_dark")) dark->SetShown(false);
}

CClipedBack::CClipedBack()
    : CPlainDrawable(kBackLayer, {}),
      m_leftScene(new QX::HGENS::CScene()),
      m_rightScene(new QX::HGENS::CScene()),
      m_incomingScene(new QX::HGENS::CScene()) {}

CClipedBack::~CClipedBack() {
    ClearPicture(m_right);
    ClearPicture(m_left);
    ClearPicture(m_incoming);
    m_leftScene->Clear();
    m_rightScene->Clear();
    m_incomingScene->Clear();
}

QX::AnimationHolder CClipedBack::CreatePicture(const QX::THolder<QX::HGENS::CScene>& scene, const std::string& path) {
    QX::AnimationHolder picture = scene->CreateAnimation(path);
    if (!picture) return picture;
    picture->PlayPart("_idle", 0, false);
    picture->SetPositionXY(kCentreX, kCentreY);
    PrepareDialogBackground(picture);
    return picture;
}

void CClipedBack::SetLeftBackground(const std::string& path) {
    ClearPicture(m_left);
    m_left = CreatePicture(m_leftScene, path);
}

void CClipedBack::SetRightBackground(const std::string& path) {
    if (m_left) {
        // A fade under way starts again with the new picture.
        m_fadeTime = 0.0f;
        m_fading = true;
        ClearPicture(m_incoming);
        m_incoming = CreatePicture(m_incomingScene, path);
        return;
    }
    ClearPicture(m_right);
    m_right = CreatePicture(m_rightScene, path);
}

void CClipedBack::EndFade() {
    ClearPicture(m_right);
    // If the new picture could not be made, this leaves no right picture, and Draw then shows the
    // left one unclipped.
    m_right = m_incoming;
    if (m_right) {
        // Both the picture and its parts change scenes, which frees the incoming scene for the
        // next fade.
        m_right->SetScene(m_rightScene);
        m_right->SetDrawablesScene(m_rightScene);
    }
    // Only the holder is let go: m_right now refers to the same picture, and ClearPicture would
    // empty it.
    m_incoming.Reset();
    m_fading = false;
}

void CClipedBack::Draw() {
    if (!m_visible) return;
    QX::CEngineRef engine;
    const float seconds = engine->Timer_GetDelta();
    // The scenes count in milliseconds, the fade in seconds.
    const float dt = seconds * 1000.0f;
    if (m_fading) {
        m_fadeTime += seconds;
        // Opacity runs from 0 to 1 in half a second, so 0.25 s gives 0.5. Past 1 the fade ends and
        // the normal drawing below still serves this frame, so no frame stays blank.
        const float t = m_fadeTime * 2.0f;
        if (t > 1.0f) {
            EndFade();
        } else {
            // The left picture is drawn unclipped during a fade, so that it lies beneath the right
            // half while there is no old right picture to cover it.
            Unclip(engine.Get());
            UpdateAndRender(m_leftScene, dt);
            ClipRight(engine.Get());
            if (m_right) UpdateAndRender(m_rightScene, dt);
            ClipRight(engine.Get());
            if (m_incoming) {
                m_incoming->SetOpacity(t);
                m_incoming->Update(0.0f);
            }
            UpdateAndRender(m_incomingScene, dt);
            Unclip(engine.Get());
            return;
        }
    }
    // Without a left picture nothing is drawn, even if a right one is set.
    if (!m_left) return;
    if (m_right) {
        ClipLeft(engine.Get());
        UpdateAndRender(m_leftScene, dt);
        ClipRight(engine.Get());
        UpdateAndRender(m_rightScene, dt);
        Unclip(engine.Get());
        return;
    }
    Unclip(engine.Get());
    UpdateAndRender(m_leftScene, dt);
}

QX::THolder<CClipedBack> CreateClipedBack() { return QX::THolder<CClipedBack>(new CClipedBack()); }
