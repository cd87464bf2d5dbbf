#pragma once
// What the flow asks of the level's tutorials and of the per-level content
// tables, until those exist: the same names and answers, on an empty table.

#include <string>
#include <vector>

#include "framework/core/Holder.h"
#include "framework/media/Scene.h"

// The recipes each level teaches, group i for the level numbered i + 1.
// Empty until built; the content fills it.
extern std::vector<std::vector<std::string>> g_NewRecepts;
// The fifty groups, empty for now.
void BuildNewReceptTable();
// The level just won at the progress position teaches recipes.
bool HasNewRecepts();

// The hint screen was left with "escape": the follow-up hint, if any. No
// hint follows until the tutorials exist.
void ShowNextTutorial(const QX::THolder<QX::HGENS::CScene>& owner);

// A short text broken onto two lines past `limit` characters, until the
// level's text wrapping lands: at the first blank from the fourth
// character, or after the first hyphen from there.
std::wstring WrapTextLines(const std::wstring& text, unsigned int limit);
