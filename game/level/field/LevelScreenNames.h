#pragma once
// The screens level play opens over the level. Their classes live with the
// game's screens, above this layer; these are the types they register under.

namespace LevelScreens {

inline constexpr const char* kHint = "HintScreen";
inline constexpr const char* kBonusHelp = "BonusHelpScreen";

}  // namespace LevelScreens
