#pragma once
// The game's story: every step of every numbered dialog, fixed in the
// program. The dialog screen builds the whole script on each load and plays
// the steps that carry the dialog number it was opened for.

#include <cstdint>
#include <string>
#include <vector>

// What a step shows; a step of any other value does nothing when played.
enum class DialogStepKind : std::int32_t {
    Background = 0,
    Text = 1,
    Phone = 2,
    Character = 3,
    Blender = 4,
    Final = 5,
    BalloonStyle = 6,
};

struct DialogStep {
    // True for the heroine's side, the left one.
    bool Left = false;
    DialogStepKind Kind = DialogStepKind::Background;
    // A resource name ("dialog.pers_jo"), a text key, or empty.
    std::string Name;
    int Dialog = 0;
};

// Appends the whole script, dialog by dialog in increasing number, each
// dialog's steps in playing order. Returns the dialog number the builder is
// left at after the last step (one past the last dialog), which the screen
// replaces with its own choice.
int BuildScript(std::vector<DialogStep>& steps);
