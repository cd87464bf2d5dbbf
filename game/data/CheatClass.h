#pragma once
// Listens to typed characters for a fixed phrase; each time the whole phrase
// has been typed the cheat flag switches over and the current player gets
// nearly complete progress. The flag is never saved.

#include <string>

#include "framework/core/Holder.h"

class CCheatClass : public QX::CRefCount {
public:
    // Exact UTF-16 comparison. A wrong character starts the phrase over and
    // is not itself taken as its first character.
    void OnChar(wchar_t character);
    // The current player's record at level 4 of stage 7; nothing without a
    // current player.
    void FillProgress();

    bool CheatEnabled = false;

private:
    std::wstring m_phrase = L"zorplemintquaskbeet";
    int m_position = 0;
};

// The listener, a program-wide service.
QX::THolder<CCheatClass> GetCheatClass();
