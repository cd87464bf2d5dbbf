/*
 * Hosts animations in named elements of others; missing pieces give false or an empty holder.
 */
#include "game/level/actions/Hosting.h"

#include "framework/core/Drawable.h"

QX::HostHolder FindHostElement(const QX::AnimationHolder& parent, const std::string& element) {
    if (!parent) return QX::HostHolder();
    return QX::HostHolder(parent->FindDrawable(element));
}

bool HostIn(const QX::AnimationHolder& child, const QX::HostHolder& host) {
    if (!child || !host) return false;
    child->SetHost(host, true);
    return true;
}

bool HostInElement(const QX::AnimationHolder& child, const QX::AnimationHolder& parent, const std::string& element) {
    return child && HostIn(child, FindHostElement(parent, element));
}

void ClearAndDrop(QX::AnimationHolder& animation) {
    if (!animation) return;
    const QX::AnimationHolder held = animation;
    // The caller's holder is emptied before Clear runs, and the local copy keeps the animation
    // alive until Clear returns.
    animation.Reset();
    held->Clear();
}
