/*
 * Switches the level's music and plays or stops the voices tied to game events. CurrentMusic names
 * the running track, and both music functions rely on it to know what to stop. Speech requests go
 * through FindSpeech, which fills the table on first use, and end at the sound service.
 */
#include "game/level/talk/Speech.h"

#include "framework/core/EngineRef.h"
#include "framework/media/GameSound.h"
#include "framework/media/Music.h"

std::string CurrentMusic;
TSpeechTable SpeechTable;

void ChangeMusic(const std::string& name) {
    if (name == CurrentMusic) return;
    // Must run before CurrentMusic is overwritten, because it stops the track by that name.
    StopMusic();
    CurrentMusic = name;
    QX::HGENS::GetMusic()->Play(name, true);
}

void StopMusic() {
    if (CurrentMusic.empty()) return;
    QX::HGENS::GetMusic()->Stop(CurrentMusic, true);
    CurrentMusic.clear();
}

void BuildSpeechTable() {
    // The blank that ends "C_Speech_Scrumptious " is part of the sound's name.
    SpeechTable["zacaz_complete"] = {"C_Speech_savory", "C_Speech_Delectable", "C_Speech_order",
                                     "C_Speech_tasty",  "C_Speech_delicious",  "C_Speech_good",
                                     "C_Speech_Scrumptious ", "C_Speech_yummy"};
    SpeechTable["get_ingridient"] = {"L_Speech_cool", "L_Speech_ingred", "L_Speech_ok",
                                     "L_Speech_good", "L_Speech_nice",   "L_Speech_next"};
    SpeechTable["level_complete"] = {"L_Speech_over", "L_Speech_didit", "L_Speech_perfect"};
    SpeechTable["bed_ingridient"] = {"L_Speech_no", "L_Speech_doubt", "L_Speech_dont"};
    SpeechTable["waiting"] = {"L_Speech_comeon", "L_Speech_boring", "L_Speech_waiting"};
    SpeechTable["map_sound"] = {"map_birds", "map_dolphin"};
}

namespace {

const std::vector<std::string>* FindSpeech(const std::string& event) {
    if (SpeechTable.empty()) BuildSpeechTable();
    // A lookup with find leaves the table unchanged for an unknown event, where operator[] would
    // add an empty list.
    const auto found = SpeechTable.find(event);
    if (found == SpeechTable.end() || found->second.empty()) return nullptr;
    return &found->second;
}

}  // namespace

void PlaySpeech(const std::string& event) {
    const std::vector<std::string>* sounds = FindSpeech(event);
    if (!sounds) return;
    int pick = 0;
    {
        QX::CEngineRef engine;
        // Both bounds are included, so eight sounds give 0 to 7. Without an engine the first sound
        // is played.
        if (engine.Get()) pick = engine->Random_Int(0, static_cast<int>(sounds->size()) - 1);
    }
    if (pick < 0 || pick >= static_cast<int>(sounds->size())) pick = 0;
    QX::HGENS::CGameSound::GetInstance()->Play((*sounds)[pick]);
}

void StopSpeech(const std::string& event) {
    const std::vector<std::string>* sounds = FindSpeech(event);
    if (!sounds) return;
    const QX::THolder<QX::HGENS::CGameSound> service = QX::HGENS::CGameSound::GetInstance();
    // The sound picked by PlaySpeech is not recorded, so the whole list is stopped.
    for (const std::string& sound : *sounds) service->Stop(sound);
}

void PlaySound(const std::string& name) { QX::HGENS::CGameSound::GetInstance()->Play(name); }
