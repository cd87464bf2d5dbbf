#pragma once
// A drawable of the game's own, drawn by its owner's scene at a fixed layer
// and rectangle: it keeps no scene of its own (the owner adds it once), its
// visibility is only a flag, and Render draws it through Draw.

#include "framework/core/Drawable.h"
#include "framework/core/InterfaceTable.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"

namespace QX {

class CPlainDrawable : public TRefCountImpl<IDrawable> {
public:
    bool QueryInterface(const int& id, void** out) override {
        using Interfaces =
            TInterfaceTable<TInterfaceEntry<IID_IBase, IBase>, TInterfaceEntry<IID_IDrawable, IDrawable>>;
        return Interfaces::Answer(this, id, out);
    }

    void Detach() override {}
    void Render() override { Draw(); }
    int GetLayer() override { return m_layer; }
    TRect<int> GetBoundingRect() override { return m_rect; }
    SceneHolder GetScene() override { return {}; }
    bool IsVisible() override { return m_visible; }
    void SetScene(const SceneHolder&) override {}
    void SetVisible(bool visible) override { m_visible = visible; }

    virtual void Draw() = 0;

protected:
    CPlainDrawable(int layer, TRect<int> rect) : m_layer(layer), m_rect(rect) {}

    int m_layer;
    TRect<int> m_rect;
    bool m_visible = true;
};

}  // namespace QX
