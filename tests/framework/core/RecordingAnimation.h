/*
 * Overrides animation operations so that a recorded call becomes one text line appended to a log,
 * which Take hands over and empties. The log is the object's own unless the constructor gets a
 * shared one; then several animations write into one list, in call order, each line led by the
 * name of its animation. The time getters record nothing and return references to public fields,
 * so a test moves the clock by writing to them.
 */
#pragma once
// An animation that records the calls curves and players make on it, as
// lines such as "SetPosition 10 -2".

#include <sstream>
#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"

namespace QX::Testing {

// The operations not recorded here are the real animation object's.
class CRecordingAnimation : public CAnimationObject {
public:
    explicit CRecordingAnimation(std::string name = "anim", std::vector<std::string>* log = nullptr)
        : m_name(std::move(name)), m_log(log ? log : &m_ownLog) {}

    void Clear() override { Record("Clear"); }
    const float& GetTime() override { return time; }
    const float& GetEndTime() override { return endTime; }
    const char* GetName() override { return m_name.empty() ? nullptr : m_name.c_str(); }
    const float& GetStartTime() override { return startTime; }
    bool PlayPart(const char* part, int loops, bool autoRemove) override {
        Record("PlayPart", part, loops, autoRemove);
        return true;
    }
    void SetPosition(const TPoint<float>& p) override { Record("SetPosition", p.x, p.y); }
    void SetOpacity(const float& v) override { Record("SetOpacity", v); }
    void SetRotation(const float& v) override { Record("SetRotation", v); }
    void SetScaleX(const float& v) override { Record("SetScaleX", v); }
    void SetScaleY(const float& v) override { Record("SetScaleY", v); }
    void SetDrawablesScene(const THolder<IScene>& scene) override {
        Record("SetDrawablesScene", scene ? "scene" : "none");
        lastScene = scene;
    }
    void SetShown(bool shown) override { Record("SetShown", shown); }

    // The calls since the last Take, and forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> calls;
        // The swap leaves the log empty. With a shared log it also takes the lines of the other
        // animations writing there.
        calls.swap(*m_log);
        return calls;
    }

    float time = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;
    THolder<IScene> lastScene;

private:
    // Arguments print in the stream's default format, so 10.0f gives 10 and true gives 1:
    // SetShown(true) on "anim" is "SetShown 1" in its own log and "anim.SetShown 1" in a shared
    // one.
    template <class... Args>
    void Record(const char* operation, const Args&... args) {
        std::ostringstream line;
        if (m_log != &m_ownLog && !m_name.empty()) line << m_name << '.';
        line << operation;
        ((line << ' ' << args), ...);
        m_log->push_back(line.str());
    }

    std::string m_name;
    std::vector<std::string> m_ownLog;
    // Points at m_ownLog or at the caller's vector, which is not owned and must outlive this
    // object.
    std::vector<std::string>* m_log;
};

}  // namespace QX::Testing
