// The order card's construction: portrait and frame, title, hearts, dish.
#include <string>

#include "framework/core/IFont.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/Sprite.h"
#include "game/level/field/GameScene.h"
#include "game/level/actions/Hosting.h"
#include "game/level/orders/Zacaz.h"

namespace {

// The widest title, in the font's line width units, that is drawn without squeezing.
constexpr float kTitleWidth = 70.0f;
constexpr int kPortraitCount = 20;

}  // namespace

QX::AnimationHolder CZacaz::CreateCard() { return Create("interfaces.zakaz"); }

void CZacaz::SetupProgress() {
    const char* bar = nullptr;
    bool framed = false;
    // Kind selects the bar and whether the portrait gets a frame. A kind without a bar leaves
    // HeartTotal at 0, and Update then never drains its patience.
    switch (Kind) {
        case 0: bar = "interfaces.progres"; break;
        case 3:
            bar = "interfaces.progres_silver";
            framed = true;
            break;
        case 4:
        case 100:
            bar = "interfaces.progres_gold";
            framed = true;
            break;
        default: break;
    }
    if (framed) {
        Frame = Create("interfaces.ramka_1");
        HostInElement(Frame, m_card, "_pers_place");
        if (m_card) m_card->SetObjectVisible("_header", false);
    }
    if (!bar) return;
    PatienceBar = Create(bar);
    if (!PatienceBar) return;
    // The number of hearts comes from the bar's animation, not from the class default. Both counts
    // start equal, so a full patience of 1 causes no heart change in the first Update.
    HeartTotal = HeartsShown = PatienceBar->GetDrawableCount();
    HostInElement(PatienceBar, m_card, "_status");
    for (int i = 0; i < HeartTotal; ++i) {
        if (const QX::AnimationHolder heart = Heart(i)) {
            heart->PlayPart("_idle", 0, false);
            heart->SetShown(true);
        }
    }
}

void CZacaz::SetupTitle() { SetTitleText(m_recept ? m_recept->Name : std::wstring(L"Error")); }

void CZacaz::SetTitleText(const std::wstring& text) {
    if (m_card) {
        // All three title places of the card are switched off, because the text is a separate
        // animation hosted at the first of them.
        for (const char* name : {"_recept_1", "_recept_2", "_recept_3"}) {
            if (const QX::TSmartIPtr<QX::IObjectAnimation, QX::IID_IObjectAnimation> element =
                    m_card->FindObject(name)) {
                element->SetActive(false);
            }
        }
    }
    // A new title every time, so that a short text after a long one is not
    // left squeezed.
    ClearAndDrop(TitleText);
    TitleText = Create("interfaces.zakaz_text");
    if (!TitleText) return;
    HostInElement(TitleText, m_card, "_recept_1");
    TitleText->SetText("_text", text.c_str());
    TitleText->Update(0.0f);

    // The font is taken from the text sprite itself, so the width is measured with the font that
    // draws the title. Without one the title keeps its natural width.
    const QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> sprite(TitleText->FindObject("_text"));
    const QX::THolder<QX::IFont> font = sprite ? sprite->GetFont() : QX::THolder<QX::IFont>();
    if (!font) return;
    const float width = font->GetMaxLineWidth(text.c_str());
    // A title 100 wide is scaled to 70 / 100 = 0.7 horizontally and keeps its height; one of 70 or
    // less is left as it is.
    if (width > kTitleWidth) {
        TitleText->SetScaleX(kTitleWidth / width);
        TitleText->SetScaleY(1.0f);
    }
}

// Called with true when the order is made and with false when three hearts are left. The old
// portrait is cleared first because both use the same place on the card.
void CZacaz::SetPortrait(bool first) {
    ClearAndDrop(m_portrait);
    std::string name = "interfaces.pers_";
    const QX::HostHolder fon = FindHostElement(m_card, "_fon");
    const QX::AnimationHolder background = fon ? QX::AnimationHolder(fon->GetSubstituted(0)) : QX::AnimationHolder();
    // Kind 100 keeps its ordinary portrait and hidden background even when patience runs low.
    if (!first && Kind != 100) {
        if (background) {
            background->SetShown(true);
            background->PlayPart("_show", 0, false);
        }
        name += "negative_";
    } else if (background) {
        background->SetShown(false);
    }
    // Numbers above 20 share the last portrait: 25 becomes "interfaces.pers_20", or
    // "interfaces.pers_negative_20" for the impatient look. The member itself is changed, so later
    // calls see 20.
    if (Portrait > kPortraitCount) Portrait = kPortraitCount;
    name += std::to_string(Portrait);
    m_portrait = Create(name);
    HostInElement(m_portrait, m_card, "_pers_place");
}

void CZacaz::PlaceDish(QX::AnimationHolder dish) {
    Dish = dish;
    if (!Dish) return;
    // Layer and position are zeroed before hosting, so that values from the dish's earlier place
    // do not shift it within the list panel. Dispose later clears it through Dish.
    Dish->SetLayer(0);
    Dish->SetPositionXY(0.0f, 0.0f);
    HostInElement(Dish, ListPanel, "_recept_place");
}
