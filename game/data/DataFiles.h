#pragma once
// The names of the game's data files in the resource pack. A level started
// from the level editor (the property "TestLevelFromLevelEditor") brings its
// tables in its own folder.

#include <string>

#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"

// "Binary\<name>", or the test level's folder followed by the name.
std::string TableFilePath(const char* fileName);

// A data file: an absolute path (the command line's level file and its
// tables) from the file system, any other name through the resource loader;
// empty when it cannot be opened.
QX::THolder<QX::IDataInputStream> OpenDataFile(const std::string& path);

// The table at TableFilePath, opened with OpenDataFile; empty, with a log
// line, when it cannot be opened. `path` tells the logs which file it was.
QX::THolder<QX::IDataInputStream> OpenTableFile(const char* fileName, std::string& path);

// The level file the level editor asked to test; empty when none.
std::string TestLevelFilePath();
// "Binary\level_<n>.bin" and "Binary\bonus_<n>.bin".
std::string LevelFilePath(int levelNumber);
std::string BonusFilePath(int bonusNumber);
