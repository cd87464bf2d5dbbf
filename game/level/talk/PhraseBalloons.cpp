/*
 * Picks what the heroine says and shows it in a balloon by her, one at a time. ShowDue walks the
 * phrase table for an enabled phrase whose tutorial row is still due, marks that row done and
 * hands the index to ShowBalloon, which chooses a text, picks the balloon by its line count and
 * sets DisplayTime. Bind has to come first, since without a scene no balloon is created.
 */
#include "game/level/talk/PhraseBalloons.h"

#include "framework/media/Resource.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/kitchen/Pers.h"
#include "game/level/talk/Tutorial.h"

namespace {

constexpr int kBalloonLayer = 10000;
constexpr int kMaxLines = 3;

}  // namespace

int CountBalloonLines(const std::wstring& text) {
    int lines = 1;
    std::size_t from = 1;
    const std::size_t length = text.size();
    while (lines < kMaxLines) {
        const std::size_t at = text.find(L"\\n", from);
        // A mark with nothing behind it adds no line: in "ab\n" it is found at 2, and 2 + 2
        // reaches the length 4, so the count stays 1.
        if (at == std::wstring::npos || at == 0 || at + 2 >= length) break;
        ++lines;
        from = at + 2;
    }
    return lines;
}

// The order is the priority in ShowDue, and phrases are addressed by index, so a new entry must
// not shift the one at kFallbackPhrase.
PhraseBalloons::PhraseBalloons()
    : m_phrases{
          {{"tutorial_2"}, 1, true, -1.0f},
          {{"tutorial_5"}, 3, false, -1.0f},
          {{"tutorial_7"}, 6, false, -1.0f},
          {{"lilu_phrase_2", "lilu_phrase_3", "lilu_phrase_4", "lilu_phrase_5", "lilu_phrase_6"}, 11, false, 1000.0f},
          {{"lilu_phrase_7", "lilu_phrase_8", "lilu_phrase_9"}, 12, false, 800.0f},
          {{"lilu_phrase_10"}, 13, false, 800.0f},
          {{"lilu_phrase_11", "lilu_phrase_12"}, 2, false, 1000.0f},
          {{"tutorial_3"}, 5, false, -1.0f},
          {{"lilu_phrase_13"}, 5, false, 800.0f},
      } {}

void PhraseBalloons::Bind(const QX::THolder<CGameFieldBase>& field, const QX::THolder<CPers>& heroine,
                          const QX::THolder<QX::HGENS::CScene>& scene) {
    m_field = field;
    m_heroine = heroine;
    m_scene = scene;
}

void PhraseBalloons::Release() {
    m_field.Reset();
    m_heroine.Reset();
    m_scene.Reset();
}

void PhraseBalloons::HideBalloon() {
    if (!m_balloon) return;
    m_balloon->PlayPart("_hide", 1, true);
    m_balloon.Reset();
}

void PhraseBalloons::ShowBalloon(int phrase) {
    HideBalloon();
    if (!IsPhrase(phrase)) return;
    const Phrase& shown = m_phrases[phrase];
    ++m_shownCount;
    // One counter serves all phrases and is raised before use, so a first balloon with five texts
    // takes index 1, not 0. A phrase without texts would divide by zero here.
    const std::string& key = shown.Texts[m_shownCount % shown.Texts.size()];
    const wchar_t* found = QX::HGENS::GetResource()->GetText(key);
    const std::wstring text = found ? found : L"";
    if (m_scene) {
        m_balloon = m_scene->CreateAnimation("tutorials.baloon_" + std::to_string(CountBalloonLines(text)));
    }
    if (m_balloon) {
        m_balloon->SetLayer(kBalloonLayer);
        m_balloon->PlayPart("_show", 0, false);
        m_balloon->SetText("_text", text.c_str());
        if (m_heroine && m_heroine->GetAnimation()) {
            const QX::TRect<int> box = m_heroine->GetAnimation()->GetBoundingRect();
            m_balloon->SetPositionXY(static_cast<float>((box.left + box.right) / 2),
                                     static_cast<float>(box.top + 50));
        }
    }
    DisplayTime = shown.Time;
}

int PhraseBalloons::ShowDue() {
    if (m_balloon) return -1;
    for (int i = 0; i < static_cast<int>(m_phrases.size()); ++i) {
        const Phrase& phrase = m_phrases[i];
        if (!phrase.Enabled || !IsTutorialDue(phrase.Row)) continue;
        SetTutorialDone(phrase.Row);
        ShowBalloon(i);
        return phrase.Row;
    }
    // The fallback is shown whatever its Enabled flag says, and its row is not marked done.
    ShowBalloon(kFallbackPhrase);
    return m_phrases[kFallbackPhrase].Row;
}

void PhraseBalloons::SetPhraseDone(int phrase) {
    if (IsPhrase(phrase)) SetTutorialDone(m_phrases[phrase].Row);
}

void PhraseBalloons::EnablePhrase(int phrase) {
    if (IsPhrase(phrase)) m_phrases[phrase].Enabled = true;
}
