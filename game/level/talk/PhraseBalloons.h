#pragma once
// The heroine's sayings on the normal field: one speech balloon at a time
// above her, with a text of the text table; some phrases teach a tutorial
// row, the others come with her work.

#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/media/Scene.h"

class CGameFieldBase;
class CPers;

struct Phrase {
    std::vector<std::string> Texts;  // keys of the text table
    int Row = -1;                    // a tutorial row
    bool Enabled = false;
    float Time = -1.0f;  // ms shown; -1 until hidden
};

class PhraseBalloons {
public:
    static constexpr int kFallbackPhrase = 6;

    PhraseBalloons();

    void Bind(const QX::THolder<CGameFieldBase>& field, const QX::THolder<CPers>& heroine,
              const QX::THolder<QX::HGENS::CScene>& scene);
    // Lets go of the field, the heroine and the scene, which refer back to
    // the field that owns the balloons.
    void Release();
    void ShowBalloon(int phrase);
    void HideBalloon();
    // The first enabled phrase whose row is due, made done and shown; else
    // the fallback phrase. -1 while a balloon is shown.
    int ShowDue();
    void ShowPhrase(int phrase) { ShowBalloon(phrase); }
    void SetPhraseDone(int phrase);
    void EnablePhrase(int phrase);

    bool HasBalloon() const { return static_cast<bool>(m_balloon); }
    QX::AnimationHolder GetBalloon() const { return m_balloon; }
    int GetShownCount() const { return m_shownCount; }

    // The field counts this down and hides the balloon at 0.
    float DisplayTime = -1.0f;

private:
    bool IsPhrase(int phrase) const { return phrase >= 0 && phrase < static_cast<int>(m_phrases.size()); }

    QX::THolder<CGameFieldBase> m_field;
    QX::THolder<CPers> m_heroine;
    QX::THolder<QX::HGENS::CScene> m_scene;
    std::vector<Phrase> m_phrases;
    QX::AnimationHolder m_balloon;
    int m_shownCount = 0;
};

// The number of lines of a balloon's text: each "\n" sequence (backslash
// and n) that is neither first nor within the last two characters adds
// one, up to three.
int CountBalloonLines(const std::wstring& text);
