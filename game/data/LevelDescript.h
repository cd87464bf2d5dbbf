#pragma once
// A level as its file describes it: the background, the working day, the
// money goals, the kitchen floor and its walkable cells, the customers'
// orders and the kitchen objects placed in the scene.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Point.h"

// Order kinds of a level file.
enum ELevelZacazKind : int {
    kZacazOrdinary = 0,
    kZacazGroupStart = 1,  // the orders up to the group end come in a random order
    kZacazGroupEnd = 2,
    kZacazSilver = 3,
    kZacazGold = 4,
    kZacazSpecialGold = 100,  // at most one per level
};

struct CLevelZacazEntry {
    // The id of the recipe ordered.
    std::string Name;
    // Patience in seconds while the order card is closed and while it is open.
    int PatienceClosed = 0;
    int PatienceOpen = 0;
    // The customer's portrait on the order card.
    int Portrait = 0;
    int Kind = kZacazOrdinary;
    // Kinds 3 and 4.
    bool Special = false;
};

struct CLevelObjectEntry {
    // The object's animation, also the key of its object description.
    std::string Name;
    float X = 0.0f;
    float Y = 0.0f;
    float Rotation = 0.0f;
    float ScaleX = 0.0f;
    float ScaleY = 0.0f;
    int Layer = 0;
    float Opacity = 0.0f;
};

struct CLevelDescript {
    // The floor cell the heroine returns to.
    QX::TPoint<int> HomeCell;
    // The orders hold one of kind 100; set by a read, never cleared by one.
    bool SpecialOrderFlag = false;
    // The floor's corners on the screen: top-left x, y; top-right; bottom-left; bottom-right.
    float FloorQuad[8] = {};
    std::vector<CLevelZacazEntry> Zacazes;
    std::string Background;
    // 16 by 16 cells, cell (x, y) at x * 16 + y; 0 is free, other values blocked.
    std::uint8_t FloorGrid[256] = {};
    // The working day in ms.
    float LevelTime = 0.0f;
    // The money of ranks 1, 2 and 3.
    int Goals[3] = {};
    std::vector<CLevelObjectEntry> Objects;
};

// The level being played, as the floor mapping and the characters read it.
struct CLevelParams {
    float FloorQuad[8] = {};
    // ms the heroine takes to walk one floor cell.
    float StepTime = 60.0f;
};
extern CLevelParams CurrentLevelParams;

// Reads the file into the record; false when it cannot be opened, and the
// record then keeps what it held but for the home cell. A file that ends
// early keeps the whole entries before the end and is logged.
bool LoadLevelFile(const std::string& fileName, CLevelDescript& record);
