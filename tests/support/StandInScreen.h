#pragma once
// A screen for the flow's tests: it shows only its layout and closes when
// Escape is pressed with the result given for leaving it, or with the next
// result scripted for its type, so that the flow can be walked without the
// real screens.

#include <string>

#include "framework/app/screens/ScreenAbstract.h"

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
