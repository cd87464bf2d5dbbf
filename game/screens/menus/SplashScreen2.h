#pragma once
// The first screen of every start: the publisher's splash pictures, faded
// in and out one after the other; it cannot be skipped. Once the last one
// has faded out it replaces itself by the title screen.

#include "framework/app/screens/ScreenAbstract.h"

namespace QX::HGENS {
class CSpalshDrawable;
}

class CSplashScreen2 : public QX::HGENS::CScreenAbstract {
public:
    static constexpr const char* kTypeName = "splash_screen2";
    static void Create(QX::THolder<QX::IScreen>& screen);

    bool Update(const float& dt) override;
    void OnDeactivated() override;
    void OnLoaded() override;

    bool IsFinished() const { return m_finished; }

private:
    CSplashScreen2() = default;

    bool m_finished = false;
    // The scene holds the reference.
    QX::HGENS::CSpalshDrawable* m_slideshow = nullptr;
};
