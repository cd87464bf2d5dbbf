#pragma once
// The screen interface, as far as the game manager drives it: created by a
// registered factory, named, loaded, begun, updated and drawn while it is the
// top screen, ended when it has finished, and destroyed.

#include <string>

#include "framework/core/Holder.h"
#include "framework/media/Scene.h"

namespace QX {

struct IScreen : public CRefCount {
    // The layout ("module.animation") in the given scene; an empty holder
    // makes the screen create its own scene.
    virtual void Load(const std::string& layout, const THolder<HGENS::CScene>& scene, const char* extra) = 0;
    virtual void Render() = 0;
    virtual const std::string& GetResult() = 0;
    virtual const std::string& GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    // False once the screen has finished.
    virtual bool Update(const float& dt) = 0;
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual void Destroy() = 0;
    virtual bool IsPopup() = 0;
    virtual void SetPopup(bool popup) = 0;
};

}  // namespace QX
