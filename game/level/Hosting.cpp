/*
 * Hangs one animation on a named element of another, and lets go of animations.
 */
#include "game/level/Hosting.h"

#include "framework/core/Drawable.h"

QX::HostHolder FindHostElement(const QX::AnimationHolder& parent, const std::string& element) {
    if (!parent) return QX::HostHolder();
    return QX::HostHolder(parent->FindDrawable(element));
}

bool HostInElement(const QX::AnimationHolder& child, const QX::AnimationHolder& parent, const std::string& element) {
    if (!child) return false;
    const QX::HostHolder host = FindHostElement(parent, element);
    if (!host) return false;
    child->SetHost(host, true);
    return true;
}

// The caller's holder is emptied before Clear runs, so code reached from Clear finds it empty; the
// local holder keeps the animation alive until Clear returns.
void ClearAndDrop(QX::AnimationHolder& animation) {
    if (!animation) return;
    const QX::AnimationHolder held = animation;
    animation.Reset();
    held->Clear();
}
