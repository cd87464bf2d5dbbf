/*
 * Makes elements by kind through a table of creator functions, and hands out subst animations by
 * index. The table is filled from the built-in creators on first use; replacing an entry affects
 * later MakeElement calls, not elements already made.
 */
#include "framework/media/ObjectData.h"

#include <array>

#include "framework/core/EngineRef.h"

namespace QX::HGENS {

namespace {

// Sound has to stay the last and highest kind, or a later one would index past the table.
constexpr std::size_t kKindCount = static_cast<std::size_t>(EElementKind::Sound) + 1;

std::array<ElementCreator, kKindCount>& Creators() {
    static std::array<ElementCreator, kKindCount> creators = [] {
        // Kinds without a built-in entry stay null, which MakeElement tests for.
        std::array<ElementCreator, kKindCount> table{};
        for (const CElementCreatorEntry& entry : BuiltInElementCreators()) {
            table[static_cast<std::size_t>(entry.kind)] = entry.creator;
        }
        return table;
    }();
    return creators;
}

const char* KindName(EElementKind kind) {
    switch (kind) {
        case EElementKind::Sprite: return "sprite";
        case EElementKind::TextSprite: return "text sprite";
        case EElementKind::Clipping: return "clipping";
        case EElementKind::Particle: return "particle";
        case EElementKind::Sound: return "sound";
    }
    return "unknown";
}

}  // namespace

ElementCreator SetElementCreator(EElementKind kind, ElementCreator creator) {
    ElementCreator& slot = Creators()[static_cast<std::size_t>(kind)];
    // The old creator is returned so that a caller can put it back later.
    const ElementCreator old = slot;
    slot = creator;
    return old;
}

ElementHolder CObjectData::MakeElement(EElementKind kind, IObjectData* data) {
    const ElementCreator creator = Creators()[static_cast<std::size_t>(kind)];
    if (!creator) {
        CEngineRef engine;
        if (engine.Get()) {
            engine->System_Log("No %s element can be made for \"%s\"", KindName(kind), data->GetName().c_str());
        }
        return ElementHolder();
    }
    ElementHolder element = creator();
    // A creator may return an empty holder, which is passed on as it is.
    if (element) element->SetObjectData(ObjectDataHolder(data));
    return element;
}

THolder<ISubstAnimationDescription> CDrawableObjectData::GetSubstAnimation(int index) {
    // Callers must expect an empty holder for a bad index. Negative values are refused before the
    // cast, which would turn -1 into a huge index.
    if (index < 0 || index >= GetSubstAnimationCount()) return THolder<ISubstAnimationDescription>();
    return m_substAnimations[static_cast<std::size_t>(index)];
}

}  // namespace QX::HGENS
