/*
 * Plays a sound, adds the button and writes a caption with the number of recipes the won level
 * taught. The count comes from the recipe table, and the number is put into the plural text by the
 * placeholder helpers defined first.
 */
#include "game/screens/level/NewReceptScreen.h"

#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/level/LevelContent.h"

std::wstring FormatText(const std::wstring& text, int value) {
    std::wstring result = text;
    FormatBraces(result, 0, value);
    return result;
}

void FormatBraces(std::wstring& text, int argument, int value) {
    // Argument 0 gives the placeholder "{0}"; with the value 3, "{0} new" becomes "3 new". Only
    // the first occurrence is replaced.
    const std::wstring placeholder = L"{" + std::to_wstring(argument) + L"}";
    const std::size_t at = text.find(placeholder);
    if (at != std::wstring::npos) text.replace(at, placeholder.size(), std::to_wstring(value));
}

void CNewReceptScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CNewReceptScreen(); }

CNewReceptScreen::~CNewReceptScreen() = default;

void CNewReceptScreen::OnLoaded() {
    QX::HGENS::CGameSound::GetInstance()->Play("trophy_bonusitem");
    FireScreenEvent(m_loaded);
    AddMenuButton("ok", "back2", false, kMenuCloseFlags);
    // The level screen has moved the played level one past the level won;
    // outside the table the group is empty and the caption the singular.
    const int level = GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel - 1;
    // Taking one off again turns the level number into an index: after a win of level 1 the played
    // level is 2, level is 1, and index 0 holds three recipes, so the plural is used.
    const std::size_t count = GetNewReceptGroup(level - 1).size();
    const QX::THolder<QX::IResource> resource = QX::HGENS::GetResource();
    const wchar_t* plural = resource->GetText("recipes");
    const wchar_t* singular = resource->GetText("recipe");
    const std::wstring caption =
        count > 1 ? FormatText(plural ? plural : L"", static_cast<int>(count)) : std::wstring(singular ? singular : L"");
    if (m_root) m_root->SetText("_text", caption.c_str());
}
