#pragma once
// Pieces of a card or a panel ride on a named drawable element of their
// parent: the element's substitution container hosts them, and their own
// transform becomes their place inside the element.

#include <string>

#include "framework/core/AnimationObject.h"

// Hosts the child in the container with its transform kept relative. False,
// and nothing hosted, when either is missing.
bool HostIn(const QX::AnimationHolder& child, const QX::HostHolder& host);

// Hosts the child in the parent's element with its transform kept relative.
// False, and nothing hosted, when either is missing or the element is not a
// container.
bool HostInElement(const QX::AnimationHolder& child, const QX::AnimationHolder& parent, const std::string& element);

// The parent's element as a container; empty when there is none.
QX::HostHolder FindHostElement(const QX::AnimationHolder& parent, const std::string& element);

// Clears the animation (it leaves its scene and host) and empties the holder.
void ClearAndDrop(QX::AnimationHolder& animation);
