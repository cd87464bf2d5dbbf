#pragma once
// The ingredients a level brings for the first time, shown over the level
// as small cards (a picture above a two-line name) that appear one after
// another in rows of three, closed with "ok". With the typed code set, the
// digit 7 steps through the groups of the whole table instead.

#include <string>
#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"

// The group the next browse step shows, and the layout it made last.
extern int g_IngridientBrowseLevel;
// A service's, so that it goes with the services before those it refers to.
QX::AnimationHolder& IngridientBrowseLayout();

// The first space becomes a space and a line break; later spaces stay.
std::wstring SplitTitleAtFirstSpace(const std::wstring& source);

class CNewIngridientScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "NewIngridientScreen";
    static constexpr float kCardStep = 105.0f;
    static constexpr float kRowStep = 80.0f;
    static constexpr float kMaxNameWidth = 102.0f;
    static constexpr float kMaxPictureHeight = 44.0f;
    static constexpr float kCardDelay = 300.0f;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CNewIngridientScreen() override;

    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;

    void ShowIngridients(const std::vector<std::string>& group);
    QX::AnimationHolder AddIngridientElement(const std::string& name);

    const std::vector<QX::AnimationHolder>& GetCards() const { return m_cards; }

private:
    CNewIngridientScreen() = default;

    std::vector<QX::AnimationHolder> m_cards;
};
