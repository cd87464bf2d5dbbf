/*
 * Makes animations that play from this shared data, and looks up its named parts and object data,
 * answering a failed lookup with an empty holder.
 */
#include "framework/media/AnimationData.h"

#include <cstring>

#include "framework/core/AnimationObject.h"

namespace QX::HGENS {

THolder<IAnimation> CAnimationData::CreateAnimation() {
    // Held before it is built: building hands out references to it.
    THolder<IAnimation> animation(new CAnimationObject());
    animation->SetAnimationData(THolder<IAnimationData>(this));
    return animation;
}

THolder<INamedPart> CAnimationData::FindNamedPart(const char* name) {
    if (!name) return THolder<INamedPart>();
    // Names are compared with case, empty entries are passed over, and the first of several equal
    // names wins.
    for (const THolder<INamedPart>& part : m_namedParts) {
        if (part && std::strcmp(part->GetName(), name) == 0) return part;
    }
    return THolder<INamedPart>();
}

THolder<IObjectData> CAnimationData::GetObjectData(int index) {
    // Checked while still signed: -1 would turn into a huge index in the cast below.
    if (index < 0 || index >= GetObjectDataCount()) return THolder<IObjectData>();
    return m_objectData[static_cast<std::size_t>(index)];
}

}  // namespace QX::HGENS
