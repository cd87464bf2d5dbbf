// The element each kind of object data makes: one line per kind.
#include "framework/media/Clipping.h"
#include "framework/media/ObjectData.h"
#include "framework/media/Particle.h"
#include "framework/media/SoundObject.h"
#include "framework/media/SpriteObject.h"
#include "framework/media/TextSpriteObject.h"

namespace QX::HGENS {

const std::vector<CElementCreatorEntry>& BuiltInElementCreators() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that store it. The table holds the addresses of the Create functions; no
    // element is made by building it.
    static const std::vector<CElementCreatorEntry> creators = {
        {EElementKind::Sprite, &CSpriteObject::Create},
        {EElementKind::TextSprite, &CTextSpriteObject::Create},
        {EElementKind::Clipping, &CClipping::Create},
        {EElementKind::Particle, &CParticle::Create},
        {EElementKind::Sound, &CSoundObject::Create},
    };
    return creators;
}

}  // namespace QX::HGENS
