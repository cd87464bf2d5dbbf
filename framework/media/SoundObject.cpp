/*
 * Turns two tracks, sound numbers and action codes, into engine calls on one channel. Update reads
 * both at the owner's clock, loads a new sound through the registry and passes a new action to
 * Act. The state kept from the last action decides whether Play resumes the channel or starts a
 * new one.
 */
#include "framework/media/SoundObject.h"

#include <cstdint>

#include "framework/core/AnimationObject.h"
#include "framework/core/GameProperties.h"
#include "framework/core/InterfaceTable.h"

namespace QX::HGENS {

bool CSoundObject::QueryInterface(const int& id, void** out) {
    using Interfaces =
        TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IObjectAnimation>,
                        TInterfaceEntry<IID_IObjectAnimation, IObjectAnimation>, TInterfaceEntry<IID_ISound, ISound>>;
    return Interfaces::Answer(this, id, out);
}

void CSoundObject::SetObjectData(const ObjectDataHolder& data) {
    // Holds the object while m_objectData is replaced. Data without ISoundObjectData leaves the
    // players without tracks.
    const ObjectDataHolder source = data;
    Players().Reset();
    m_objectData = THolder<ISoundObjectData>(dynamic_cast<ISoundObjectData*>(source.Get()));
    if (m_objectData) Players().SetTracks(m_objectData);
}

void CSoundObject::Detach() {
    m_owner.Reset();
    Players().Reset();
}

bool CSoundObject::Update(const float&) {
    if (!m_active || !m_owner) return true;
    Players().Update(m_owner->GetTime());
    // The sound goes first, so an action due in the same update works on the new sound.
    if (m_soundPlayer.changed) LoadSound(m_soundPlayer.Value());
    if (m_actionPlayer.changed) {
        Act(m_actionPlayer.Value());
        // Stored after Act, because Play must still see the previous action: 3 followed by 1
        // resumes the channel.
        m_state = m_actionPlayer.Value();
    }
    // A loop is a new play each time the last one has run out.
    if (m_state == kLoop && !m_hge->Channel_IsPlaying(m_channel)) Play();
    return true;
}

void CSoundObject::Act(int action) {
    switch (action) {
        case kPlay:
        case kLoop: Play(); break;
        case kPause: Pause(); break;
        case kStop: Stop(); break;
        default: break;
    }
}

void CSoundObject::LoadSound(int number) {
    Stop();
    THolder<IResource> registry = GetResource();
    // Sound numbers are kept as 16-bit values.
    const int wanted = static_cast<std::int16_t>(number);
    m_sound = registry ? registry->GetSound(wanted) : THolder<ISnd>();
    // Drops the old sound's pause or loop; the new one stays silent until an action or a call of
    // Play.
    m_state = 0;
}

void CSoundObject::Play() {
    if (!m_sound || m_sound->GetHandle() == 0) return;
    if (m_state == kPause) {
        m_hge->Channel_Resume(m_channel);
        return;
    }
    const int volume = GetGameProperties()->GetInt("SoundVolume");
    // The engine is not asked to loop; Update starts the next round.
    m_channel = m_hge->Stream_Play(m_sound->GetHandle(), false, volume);
}

void CSoundObject::Resume() { m_hge->Channel_Resume(m_channel); }
void CSoundObject::Stop() { m_hge->Channel_Stop(m_channel); }
void CSoundObject::Pause() { m_hge->Channel_Pause(m_channel); }

ElementHolder CSoundObject::Create() { return ElementHolder(new CSoundObject()); }

}  // namespace QX::HGENS
