#pragma once
// What each of the 50 levels brings: the ingredients the player meets for the
// first time in it, and the recipes learned by winning it. Group i of each
// table belongs to the level with the global number i + 1; a table is built
// on its first use and never changes afterwards.

#include <string>
#include <vector>

using TNewNameGroups = std::vector<std::vector<std::string>>;

extern TNewNameGroups g_NewIngridients;
extern TNewNameGroups g_NewRecepts;

void AddNewIngridientGroup();
// Into the last group; logged and dropped while there is none.
void AddNewIngridient(const std::string& name);
void BuildNewIngridientTable();
void AddNewReceptGroup();
void AddNewRecept(const std::string& name);
void BuildNewReceptTable();

// The recipe table, built first when it is empty.
TNewNameGroups& GetNewReceptTable();
// One group of a table, built first when it is empty; an index outside the
// table (a level number off by its offset) gives an empty group.
const std::vector<std::string>& GetNewIngridientGroup(int index);
const std::vector<std::string>& GetNewReceptGroup(int index);

// The layout of the new-ingredient screen for one group, -1 for the level
// being played: one row of pictures per three names, at most three rows;
// "" when the group is empty or outside the table.
std::string GetNewIngridientLayout(int levelIndex = -1);
// Whether the normal level just won brings the new-recipe screen: only a win
// that moved the player's progress on, and only for a level with recipes.
bool HasNewRecepts();
