#pragma once
// The game manager: the registry of screen types, the stack of open screens
// (the last one opened is the top), the frame step that updates and draws
// the top screen, the settings file, and the events through which the game
// learns of screens, settings, typed characters, pause and resume.

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/app/shell/FrameRenderer.h"
#include "framework/app/screens/Screen.h"
#include "framework/core/DataStream.h"
#include "framework/core/Event.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {
class CMusic;
class CGameSound;
class CSettingsWriter;

// Fills the holder with a new screen of one type.
using TScreenFactory = void (*)(THolder<IScreen>& screen);

using TSaveEvent = TEvent1<THolder<IDataOutputStream>>;
using TLoadEvent = TEvent1<THolder<IDataInputStream>>;
// One UTF-16 unit per character event.
using TCharEvent = TEvent1<wchar_t>;
}  // namespace QX::HGENS

namespace QX {

class IGameManager : public CRefCount {
public:
    // A second registration of a name replaces the factory.
    virtual void RegisterScreen(const std::string& name, HGENS::TScreenFactory factory) = 0;
    // Creates, names and loads a screen and puts it on top, without beginning it.
    virtual void CreateScreen(const std::string& name, const std::string& layout,
                              const THolder<HGENS::CScene>& scene, const char* extra) = 0;
    // Creates the screen, then marks it a popup and begins it.
    virtual void OpenScreen(const std::string& name, const std::string& layout,
                            const THolder<HGENS::CScene>& scene, const char* extra) = 0;
    virtual void DestroyAllScreens() = 0;
    // The first open screen from the bottom with that name.
    virtual void DestroyScreen(const std::string& name) = 0;
    // That very screen: what a finished screen's handler uses, so that of two
    // open screens of one type the one still wanted survives.
    virtual void DestroyScreen(const THolder<IScreen>& screen) = 0;
    virtual void SetEffect(const THolder<HGENS::IGfxEffect>& effect) = 0;
    virtual void ResetEffect() = 0;

    virtual HGENS::TCharEvent& GetCharEvent() = 0;
    virtual TEvent0& GetPauseEvent() = 0;
    virtual void Pause() = 0;
    virtual void FireChar(wchar_t character) = 0;
    virtual TEvent0& GetResumeEvent() = 0;
    virtual void Resume() = 0;

    virtual HGENS::TScreenEvent& GetScreenCreatedEvent() = 0;
    virtual HGENS::TScreenEvent& GetScreenFinishedEvent() = 0;
    virtual HGENS::TScreenEvent& GetScreenResultEvent() = 0;
    virtual HGENS::TSaveEvent& GetSaveEvent() = 0;
    virtual HGENS::TLoadEvent& GetLoadEvent() = 0;
    virtual TEvent0& GetSettingsResetEvent() = 0;

    // False when the program should end.
    virtual bool Frame(const float* milliseconds) = 0;
    virtual THolder<IScreen> FindScreen(const std::string& name) = 0;
    // Empty when no screen is open.
    virtual THolder<IScreen> GetTopScreen() = 0;

    virtual void SaveSettings() = 0;
    virtual void LoadSettings() = 0;
    virtual void ResetSettings() = 0;
    virtual void Shutdown() = 0;

    virtual void RaiseFlag() = 0;
    virtual bool IsFlagRaised() = 0;
    virtual void FireScreenResult(THolder<IScreen> screen) = 0;
    // The file's path in the save folder, which is made when missing; empty
    // when there is no save folder.
    virtual std::wstring GetSavePath(const std::wstring& fileName) = 0;

    virtual void FireScreenCreated(THolder<IScreen> screen) = 0;
    virtual void FireScreenFinished(THolder<IScreen> screen) = 0;
    virtual void FireSave(THolder<IDataOutputStream> stream) = 0;
    virtual void FireLoad(THolder<IDataInputStream> stream) = 0;
    virtual void FireSettingsReset() = 0;
    virtual bool UpdateScreens(const float* milliseconds) = 0;
};

}  // namespace QX

namespace QX::HGENS {

class CGameManager : public IGameManager {
public:
    CGameManager();
    ~CGameManager() override;

    static THolder<CGameManager> GetInstance();

    template <class A>
    static void FireEvent1(TEvent1<A>& list, std::type_identity_t<A> argument) {
        FireEvent(list, std::move(argument));
    }

    void RegisterScreen(const std::string& name, TScreenFactory factory) override;
    void CreateScreen(const std::string& name, const std::string& layout, const THolder<CScene>& scene,
                      const char* extra) override;
    void OpenScreen(const std::string& name, const std::string& layout, const THolder<CScene>& scene,
                    const char* extra) override;
    void DestroyAllScreens() override;
    void DestroyScreen(const std::string& name) override;
    void DestroyScreen(const THolder<IScreen>& screen) override;
    void SetEffect(const THolder<IGfxEffect>& effect) override { m_renderer.SetEffect(effect); }
    void ResetEffect() override { m_renderer.ResetEffect(); }

    TCharEvent& GetCharEvent() override { return m_charEvent; }
    TEvent0& GetPauseEvent() override { return m_pauseEvent; }
    void Pause() override { FireEvent(m_pauseEvent); }
    void FireChar(wchar_t character) override { FireEvent(m_charEvent, character); }
    TEvent0& GetResumeEvent() override { return m_resumeEvent; }
    void Resume() override { FireEvent(m_resumeEvent); }

    TScreenEvent& GetScreenCreatedEvent() override { return m_screenCreated; }
    TScreenEvent& GetScreenFinishedEvent() override { return m_screenFinished; }
    TScreenEvent& GetScreenResultEvent() override { return m_screenResult; }
    TSaveEvent& GetSaveEvent() override { return m_save; }
    TLoadEvent& GetLoadEvent() override { return m_load; }
    TEvent0& GetSettingsResetEvent() override { return m_settingsReset; }

    bool Frame(const float* milliseconds) override;
    THolder<IScreen> FindScreen(const std::string& name) override;
    THolder<IScreen> GetTopScreen() override;

    // Gathers the bytes now and writes the file off the frame thread.
    void SaveSettings() override;
    // Returns once every save asked for is on the disk (or has failed and
    // said so in the log): what ends the program or hands the file to
    // another one waits here.
    void WaitForSaves();
    void LoadSettings() override;
    void ResetSettings() override;
    void Shutdown() override;

    void RaiseFlag() override { m_flag = true; }
    bool IsFlagRaised() override { return m_flag; }
    void FireScreenResult(THolder<IScreen> screen) override { FireEvent(m_screenResult, std::move(screen)); }
    std::wstring GetSavePath(const std::wstring& fileName) override;

    void FireScreenCreated(THolder<IScreen> screen) override { FireEvent(m_screenCreated, std::move(screen)); }
    void FireScreenFinished(THolder<IScreen> screen) override { FireEvent(m_screenFinished, std::move(screen)); }
    void FireSave(THolder<IDataOutputStream> stream) override { FireEvent(m_save, std::move(stream)); }
    void FireLoad(THolder<IDataInputStream> stream) override { FireEvent(m_load, std::move(stream)); }
    void FireSettingsReset() override { FireEvent(m_settingsReset); }
    bool UpdateScreens(const float* milliseconds) override;

private:
    // The new screen, or empty when none was made.
    THolder<IScreen> MakeScreen(const std::string& name, const std::string& layout, const THolder<CScene>& scene,
                                const char* extra);
    void DestroyOpenScreen(std::list<THolder<IScreen>>::iterator it);
    void ReadSettings(const THolder<IDataInputStream>& stream);
    // Logs what the saves finished since the last call had to say.
    void LogFinishedSaves();

    TScreenEvent m_screenCreated;
    TScreenEvent m_screenFinished;
    TScreenEvent m_screenResult;
    TSaveEvent m_save;
    TLoadEvent m_load;
    TEvent0 m_settingsReset;
    TCharEvent m_charEvent;
    TEvent0 m_resumeEvent;
    TEvent0 m_pauseEvent;

    std::unordered_map<std::string, TScreenFactory> m_registry;
    // Bottom first, top last.
    std::list<THolder<IScreen>> m_screens;
    CFrameRenderer m_renderer;
    bool m_flag = false;
    // Set when the settings file exists but could not be read: saving over
    // it would lose every player in it.
    bool m_keepSettingFile = false;
    std::unique_ptr<CSettingsWriter> m_settingsWriter;
    THolder<CMusic> m_music;
    THolder<CGameSound> m_sound;
};

THolder<CGameManager> GetGameManager();

}  // namespace QX::HGENS
