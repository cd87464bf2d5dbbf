#pragma once
// What the flow asks of the per-level content tables, until those exist:
// the same names and answers, on an empty table.

#include <string>
#include <vector>

// The recipes each level teaches, group i for the level numbered i + 1.
// Empty until built; the content fills it.
extern std::vector<std::vector<std::string>> g_NewRecepts;
// The fifty groups, empty for now.
void BuildNewReceptTable();
// The level just won at the progress position teaches recipes.
bool HasNewRecepts();
