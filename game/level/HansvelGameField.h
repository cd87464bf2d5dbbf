#pragma once
// The game field of a bonus level: a search in a still kitchen picture
// (kind 1), the same search under an overlay that follows the mouse (kind 2),
// or catching items that fly across the screen (kind 3).

#include "game/level/GameFieldBase.h"

// A new bonus field of the kind (1, 2 or 3), in a holder.
FieldHolder CreateHansvelGameField(int kind);
