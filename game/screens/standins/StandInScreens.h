#pragma once
// Stand-ins of the game's screens: each has the type's class name and
// factory and does what the flow relies on of that type, but shows only its
// layout. It closes when Escape is pressed with the result the type's own
// screen gives for leaving it, or with the next result scripted for its
// type, so that the flow can be walked and tested before the real screens
// exist. Each real screen takes the place of its stand-in here.

#include <string>

#include "framework/app/ScreenAbstract.h"

class CStandInScreen : public QX::HGENS::CScreenAbstract {
public:
    // Every screen of the type posts the next scripted result once it is active.
    static void ScriptResult(const std::string& type, const std::string& result);
    static void ClearScript();

    void Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char* extra) override;
    bool PhaseActive(const float& dt) override;

    const std::string& GetLayoutName() const { return m_layoutName; }

protected:
    explicit CStandInScreen(std::string escapeResult) : m_escapeResult(std::move(escapeResult)) {}
    // Posts the result from code, as a click on a button of that name would.
    void Post(const std::string& result) { m_posted = result; }

private:
    std::string m_escapeResult;
    std::string m_layoutName;
    std::string m_posted;
};

// Makes a new screen of the class, for the registry.
template <class T>
void CreateStandIn(QX::THolder<QX::IScreen>& screen) {
    screen = new T();
}

#define QUENDOLIN_STAND_IN(Class, escapeResult)                                          \
    class Class : public CStandInScreen {                                                \
    public:                                                                              \
        static void Create(QX::THolder<QX::IScreen>& screen) { CreateStandIn<Class>(screen); } \
        Class() : CStandInScreen(escapeResult) {}                                        \
    }

QUENDOLIN_STAND_IN(CDialogScreen, "escape");

#undef QUENDOLIN_STAND_IN

