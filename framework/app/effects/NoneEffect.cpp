/*
 * Takes an engine reference for its lifetime and begins frames with the view stored at
 * construction.
 */
#include "framework/app/effects/NoneEffect.h"

namespace QX::HGENS {

CNoneEffect::CNoneEffect(const tagViewTransform& view) : m_engine(hgeCreate(HGE_VERSION)), m_view(view) {}

CNoneEffect::~CNoneEffect() { m_engine->Release(); }

void CNoneEffect::BeginFrame() { BeginSceneWithView(m_engine, m_view); }

}  // namespace QX::HGENS
