#pragma once
// The player the scripted runs start from, written as a settings file, and
// read back from the file a run left.

#include <gtest/gtest.h>

#include "framework/core/FieldReader.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedSetting.h"
#include "tests/support/ProgramRun.h"

namespace QX::Testing {

// The current player's record in the settings file the run left.
inline CPlayerRecord SavedAnn(const SRunResult& result) {
    CMemoryInput in(result.settingFile);
    QX::CFieldReader reader(in);
    int header = 0;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(reader.Int32BE(header));
    CPlayerProfiles profiles;
    EXPECT_TRUE(profiles.Load(in));
    return profiles.GetCurrentPlayer();
}

}  // namespace QX::Testing
