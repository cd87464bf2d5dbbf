/*
 * Keeps a list of requested plays for each sound name and turns them into engine channels as time
 * passes. Play loads a stream and appends a record whose clock starts at minus the delay; Update
 * advances the clocks, starts what is due and erases what has finished. Stopping, pausing and
 * resuming work through the channel stored in each record.
 */
#include "framework/media/GameSound.h"

#include <algorithm>

#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"

namespace QX::HGENS {

THolder<CGameSound> CGameSound::GetInstance() { return TService<CGameSound>::Get(); }

// The channels are stopped while the records still hold both the channel numbers and the streams.
CGameSound::~CGameSound() {
    StopAll();
    m_sounds.clear();
}

THolder<ISnd> CGameSound::LoadSound(const std::string& name) {
    THolder<IResource> registry = GetResource();
    return registry ? registry->GetSoundByName(name) : THolder<ISnd>();
}

void CGameSound::Play(const std::string& name, int plays, float delay, float minimumInterval, float value) {
    delay = std::max(delay, 0.0f);
    minimumInterval = std::max(minimumInterval, 0.0f);
    auto entry = m_sounds.find(name);
    if (entry == m_sounds.end()) {
        entry = m_sounds.emplace(name, SoundList::Create()).first;
    } else {
        // With all three at 0 this drops a second request for a name whose
        // earlier one has not been started by an Update yet.
        for (const SoundData& record : entry->second->Get()) {
            // With an interval of 100 and no delay, an earlier record at time 60 drops the request
            // and one at 150 lets it through. A delay of 50 lowers the limit to 50, since the new
            // play would start that much later.
            if (record.time <= minimumInterval - delay) return;
        }
    }
    THolder<SoundList> list = entry->second;
    list->Get().push_back(SoundData{LoadSound(name), plays, -delay, 0, value, -1});
}

void CGameSound::StopList(SoundList& list) {
    for (const SoundData& record : list.Get()) m_hge->Channel_Stop(record.channel);
    list.Get().clear();
}

void CGameSound::Stop(const std::string& name) {
    const auto entry = m_sounds.find(name);
    if (entry != m_sounds.end()) StopList(*entry->second);
}

void CGameSound::StopAll() {
    for (auto& [name, list] : m_sounds) StopList(*list);
}

void CGameSound::PauseAll() {
    for (auto& [name, list] : m_sounds)
        for (const SoundData& record : list->Get()) m_hge->Channel_Pause(record.channel);
}

void CGameSound::ResumeAll() {
    for (auto& [name, list] : m_sounds)
        for (const SoundData& record : list->Get()) m_hge->Channel_Resume(record.channel);
}

void CGameSound::Update(const float& dt) {
    const int volume = GetGameProperties()->GetInt("SoundVolume");
    for (auto& [name, list] : m_sounds) {
        std::list<SoundData>& records = list->Get();
        for (auto record = records.begin(); record != records.end();) {
            record->time += dt;
            // A delay of 100 with steps of 16 leaves the clock at -4 after six updates and starts
            // the sound on the seventh, at 12.
            if (record->time <= 0.0f || m_hge->Channel_IsPlaying(record->channel)) {
                ++record;
                continue;
            }
            // Plays are counted down at the start, so 0 is met here only after the last one has
            // ended. A count of 2 means start, start again, then erase.
            if (record->plays == 0) {
                record = records.erase(record);
                continue;
            }
            const HSTREAM stream = record->sound ? record->sound->GetHandle() : 0;
            if (record->plays > 0) {
                --record->plays;
                record->channel = m_hge->Stream_Play(stream, false, volume);
            } else {
                record->channel = m_hge->Stream_Play(stream, true, volume);
                m_hge->Channel_SetValueF(record->channel, 2.0f);
            }
            if (record->value != 0.0f) m_hge->Channel_SetValueF(record->channel, record->value);
            ++record;
        }
    }
}

}  // namespace QX::HGENS
