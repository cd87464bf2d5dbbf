#pragma once
// Media tests that play an animation of a loaded description in a real
// scene: the real elements, drawn on the headless engine.

#include <string>

#include "framework/core/Drawable.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/Sprite.h"
#include "framework/media/Scene.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {

class CSceneMediaTest : public CMediaTest {
protected:
    void TearDown() override {
        scene->Clear();
        scene.Reset();
        CMediaTest::TearDown();
    }

    // The description with this body; compiled afresh, not read from the
    // byte code an earlier load of the same test saved.
    void LoadFresh(const std::string& body) {
        std::filesystem::remove(ByteCodePath());
        LoadScript(body);
    }

    // "m.a" of the loaded description, playing its part "all" for ever at (x, y).
    AnimationHolder Play(float x = 100.0f, float y = 50.0f) {
        return scene->CreateAnimationAt("m.a", x, y, "all", -1, 0.0f);
    }
    // One update and one drawing; the quads of that drawing.
    const std::vector<hgeQuad>& Frame(float dt = 10.0f) {
        scene->Update(dt);
        ClearQuads();
        scene->Render();
        return Quads();
    }

    template <class T, int N>
    static TSmartIPtr<T, N> Element(IAnimation& animation, const std::string& name) {
        return TSmartIPtr<T, N>(animation.FindObject(name));
    }
    static TRect<int> BoundsOf(IAnimation& animation, const std::string& name) {
        const auto drawable = Element<IDrawable, IID_IDrawable>(animation, name);
        return drawable ? drawable->GetBoundingRect() : TRect<int>{-1, -1, -1, -1};
    }

    THolder<HGENS::CScene> scene{new HGENS::CScene()};
};

}  // namespace QX::Testing
