#pragma once
// The music switch and the voices of the level: one looping track at a
// time, faded in and out, and for each game event a list of short sounds of
// which one, chosen at random, is played.

#include <string>
#include <unordered_map>
#include <vector>

using TSpeechTable = std::unordered_map<std::string, std::vector<std::string>>;

// The track last started by ChangeMusic; empty at start and after StopMusic.
extern std::string CurrentMusic;
// Event name to sound names; filled on the first speech request.
extern TSpeechTable SpeechTable;

// Asking for the playing track leaves it alone; another fades the old one
// out and the new one in.
void ChangeMusic(const std::string& name);
// Fades the current track out and forgets it.
void StopMusic();

// Fills SpeechTable with the game's events and their sounds.
void BuildSpeechTable();
// One of the event's sounds, picked by the engine's uniform integer draw;
// nothing for an event the table lacks.
void PlaySpeech(const std::string& event);
// A sound effect played once by name.
void PlaySound(const std::string& name);
// Stops every sound of the event.
void StopSpeech(const std::string& event);
