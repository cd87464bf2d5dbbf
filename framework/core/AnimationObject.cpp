/*
 * Plays an animation: a clock running between a start and an end time, and the drawables and
 * sounds that are updated along with it. SetAnimationData creates these elements, PlayPart picks a
 * stretch of time, and each Update combines the transform with the host's, moves the clock and
 * then updates the elements. Setters mark what they change in the change masks, which Update
 * clears at its end. Detaching elements, leaving a scene or firing the end event can drop the last
 * reference to the object, so the methods that do so hold one through KeepAlive.
 */
#include "framework/core/AnimationObject.h"

#include <vector>

#include "framework/core/IAnimationData.h"
#include "framework/core/Drawable.h"
#include "framework/core/InterfaceTable.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"
#include "framework/core/IParticle.h"
#include "framework/core/Sound.h"
#include "framework/core/Sprite.h"

namespace QX {

namespace {

constexpr std::uint8_t kAllChanged = 0xFF;

using DrawableRef = TSmartIPtr<IDrawable, IID_IDrawable>;
using SoundRef = TSmartIPtr<ISound, IID_ISound>;
using TextSpriteRef = TSmartIPtr<ITextSprite, IID_ITextSprite>;
using ContainerRef = TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer>;
using ParticleRef = TSmartIPtr<HGENS::IParticle, IID_IParticle>;

TRect<int> United(const TRect<int>& a, const TRect<int>& b) {
    TRect<int> out;
    UniteRects(out, a, b);
    return out;
}

}  // namespace

CAnimationObject::CAnimationObject() = default;

CAnimationObject::~CAnimationObject() {
    // No element can still point at this object (it would hold a reference),
    // so detaching them here cannot reach back into it.
    RemoveAllObjects();
    m_endEvent.clear();
    m_host.Reset();
    // Dropped without calling RemoveAnimation, since passing Self() would make a new reference to
    // an object already being destroyed.
    m_scene.Reset();
    m_data.Reset();
}

bool CAnimationObject::QueryInterface(const int& id, void** out) {
    using Interfaces = TInterfaceTable<TInterfaceEntry<IID_IBase, IBase>, TInterfaceEntry<IID_IAnimation, IAnimation>>;
    return Interfaces::Answer(this, id, out);
}

AnimationHolder CAnimationObject::Self() { return AnimationHolder(static_cast<IBase*>(this)); }

bool CAnimationObject::AddObject(const THolder<IObjectAnimation>& element) {
    if (!element) return false;
    ElementRef entry(element);
    if (!entry) return false;
    // The drawable test comes first, so an element that is both goes into the drawable list alone.
    // One that is neither is refused and not kept.
    if (DrawableRef(element)) {
        m_drawables.Append(std::move(entry));
        return true;
    }
    if (SoundRef(element)) {
        m_sounds.Append(std::move(entry));
        return true;
    }
    return false;
}

bool CAnimationObject::RemoveFromList(ElementList& list, const THolder<IObjectAnimation>& element) {
    const auto same = [&element](const ElementRef& entry) { return entry.Get() == element.Get(); };
    ElementRef found = list.FindFirst(same);
    if (!found) return false;
    found->Detach();
    // Searched for again by identity, because Detach runs the element's code and the list may have
    // changed since the first search. Both local references keep the element alive until the list
    // is done with it.
    ElementRef taken = list.TakeFirst(same);
    return true;
}

bool CAnimationObject::RemoveObject(const THolder<IObjectAnimation>& element) {
    if (!element) return false;
    // The element held a reference to this object; detaching drops it.
    const auto keepAlive = QX::KeepAlive(this);
    return RemoveFromList(m_drawables, element) || RemoveFromList(m_sounds, element);
}

// Takes no KeepAlive because the destructor calls it too, when the object can no longer be
// retained. Clear, ReleaseAll and SetAnimationData hold one before they call it, as detaching
// gives up the elements' references to this object.
void CAnimationObject::RemoveAllObjects() {
    m_drawables.ForEach([](ElementRef& element) { element->Detach(); });
    m_sounds.ForEach([](ElementRef& element) { element->Detach(); });
    // Released when they go out of scope, with both lists already empty.
    std::vector<ElementRef> drawables = m_drawables.TakeAll();
    std::vector<ElementRef> sounds = m_sounds.TakeAll();
}

CAnimationObject::ElementRef CAnimationObject::FindInList(const ElementList& list, const std::string& name) {
    return list.FindFirst([&name](const ElementRef& entry) { return entry->GetName() == name; });
}

void CAnimationObject::UpdateTransform() {
    const auto keepAlive = QX::KeepAlive(this);
    // Zero time lets the elements take over the current transform and clock position without
    // moving on. The change masks are not cleared here, so the next Update still sees them.
    const float noTime = 0.0f;
    CombineWithHost();
    m_drawables.ForEach([&](ElementRef& element) { element->Update(noTime); });
    m_sounds.ForEach([&](ElementRef& element) { element->Update(noTime); });
}

void CAnimationObject::Clear() {
    const auto keepAlive = QX::KeepAlive(this);
    RemoveAllObjects();
    SetScene(SceneHolder());
    m_host.Reset();
}

void CAnimationObject::ReleaseAll() {
    const auto keepAlive = QX::KeepAlive(this);
    RemoveAllObjects();
    // Unlike Clear, this does not call RemoveAnimation, so an entry in the scene's own list stays
    // there.
    m_scene.Reset();
    m_host.Reset();
}

THolder<IAnimationData> CAnimationObject::GetAnimationData() { return m_data; }

HostHolder CAnimationObject::GetHost() { return m_host; }

TSmartIPtr<IDrawable, IID_IDrawable> CAnimationObject::GetDrawable(int index) {
    return DrawableRef(m_drawables.At(index));
}

TSmartIPtr<IDrawable, IID_IDrawable> CAnimationObject::FindDrawable(const std::string& name) {
    return DrawableRef(FindInList(m_drawables, name));
}

const char* CAnimationObject::GetName() { return m_data ? m_data->GetName() : nullptr; }

TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> CAnimationObject::FindObject(const std::string& name) {
    // Drawables are searched first, so a drawable hides a sound of the same name; among equal
    // names in one list the first wins.
    ElementRef found = FindInList(m_drawables, name);
    return found ? found : FindInList(m_sounds, name);
}

const wchar_t* CAnimationObject::GetText(const std::string& name) {
    // The text stays in the element, which the drawable list keeps alive.
    TextSpriteRef text(FindInList(m_drawables, name));
    return text ? text->GetText().c_str() : nullptr;
}

TRect<int> CAnimationObject::GetBoundingRect() {
    // Empty rectangles add nothing, so the start does not pull towards (0, 0).
    TRect<int> bounds{0, 0, 0, 0};
    m_drawables.ForEach([&bounds](ElementRef& element) {
        if (DrawableRef drawable{element}) bounds = United(bounds, drawable->GetBoundingRect());
        if (ContainerRef container{element}) {
            for (int i = 0;; ++i) {
                // The first empty answer ends the walk, so substituted animations must be numbered
                // from 0 without gaps. Each adds its own whole bounding rectangle, including what
                // it hosts in turn.
                AnimationHolder hosted = container->GetSubstituted(i);
                if (!hosted) break;
                bounds = United(bounds, hosted->GetBoundingRect());
            }
        }
    });
    return bounds;
}

bool CAnimationObject::PlayPart(const char* part, int loops, bool autoRemove) {
    if (!m_visible) SetVisible(true);
    THolder<INamedPart> named;
    if (m_data && part) named = m_data->FindNamedPart(part);
    if (!named) {
        // An unknown part does not leave the old one running: Stop jumps to the old end time, and
        // the object expires if the earlier part was started with autoRemove.
        Stop();
        return false;
    }
    m_autoRemove = autoRemove;
    // A count of 0 takes the part's own loop count; -1 repeats without end, see AdvanceTime.
    m_loops = loops == 0 ? named->GetLoops() : loops;
    // The part's end itself is never shown: the last frame is end - 1.
    m_start = named->GetX();
    // A part from 10 to 20 therefore plays from 10 to 19.
    m_end = named->GetY() - 1.0f;
    m_finished = false;
    m_current = m_start;
    return true;
}

bool CAnimationObject::StartPart(const char* part, int loops, bool autoRemove) {
    if (!PlayPart(part, loops, autoRemove)) return false;
    // PlayPart only sets the clock; this brings the elements to the first frame at once instead of
    // at the next Update.
    UpdateTransform();
    return true;
}

void CAnimationObject::SetFrame(const float& time) {
    const auto keepAlive = QX::KeepAlive(this);
    // Copied because the reference may point at one of this object's own times, as when Stop
    // passes m_end, and those are overwritten below.
    const float frame = time;
    StopSounds();
    m_start = m_end = m_current = frame;
    SetVisible(true);
    // Cleared just while the elements update, so one that asks sees a running animation; set again
    // afterwards, so that Update leaves the clock at this frame.
    m_finished = false;
    UpdateTransform();
    m_finished = true;
}

void CAnimationObject::Stop() {
    const auto keepAlive = QX::KeepAlive(this);
    SetFrame(m_end);
    // The end event is not fired here. Expiry takes effect when the next Update returns false.
    if (m_autoRemove) m_expired = true;
}

void CAnimationObject::StopLooping() {
    if (m_loops != 0) m_loops = 1;
}

void CAnimationObject::PlayFrom(const float& time) {
    m_loops = 1;
    m_finished = false;
    // The end time stays as it was, so this plays once from the given time to the current end.
    m_start = m_current = time;
}

void CAnimationObject::SetEndTime(const float& time) {
    // The clock goes on from where it is. If it is already past the new end, the next step of
    // AdvanceTime pulls it back to that end.
    m_end = time;
    m_loops = 1;
    m_finished = false;
}

void CAnimationObject::SetVisible(bool visible) {
    m_visible = visible;
    // Update clears the masks of a hidden object without updating its elements, so changes made
    // meanwhile would never reach them unless everything is marked here. Both masks are set
    // because CombineWithHost overwrites m_absolute with m_relative.
    m_absolute.changeMask = kAllChanged;
    m_relative.changeMask = kAllChanged;
}

void CAnimationObject::SetVisibilityTimer(const float& delay, bool hide) {
    const float timer = delay;
    // Zero or less cancels a running timer and leaves the visibility as it is.
    if (timer <= 0.0f) {
        m_visibilityTimer = 0.0f;
        return;
    }
    UpdateTransform();
    m_visibilityTimer = timer;
    // This is the state during the delay, and Update flips it when the time is up: with hide set
    // and a delay of 500, the object is hidden for 500 units of frame time and then shown.
    SetVisible(!hide);
}

// Each call adds another handler. When it runs inside Update, the elements are still updated in
// that frame, since visibility was tested before.
void CAnimationObject::HideOnEnd() { m_endEvent.push_back(MakeDelegate(this, &CAnimationObject::OnEndHide)); }

void CAnimationObject::OnEndHide(AnimationHolder) { SetVisible(false); }

void CAnimationObject::FireEndEvent() { m_endEvent.Fire(Self()); }

void CAnimationObject::SetAnimationData(const THolder<IAnimationData>& data) {
    const auto keepAlive = QX::KeepAlive(this);
    // Copied first, since the argument may refer to m_data itself or to a holder that goes away
    // with the old elements.
    THolder<IAnimationData> next = data;
    RemoveAllObjects();
    m_data = next;
    if (m_data) {
        const AnimationHolder self = Self();
        const int count = m_data->GetObjectDataCount();
        for (int i = 0; i < count; ++i) {
            THolder<IObjectData> objectData = m_data->GetObjectData(i);
            if (!objectData) continue;
            // The element joins this object's lists through AddObject.
            THolder<IObjectAnimation> element = objectData->CreateObject();
            if (element) element->SetAnimation(self);
        }
    }
    SetDrawablesScene(m_scene);
    // The clock stands at 0 and counts as finished, so nothing plays until a call such as PlayPart
    // clears m_finished.
    m_start = m_end = m_current = 0.0f;
    m_finished = true;
}

void CAnimationObject::SetScene(const SceneHolder& scene) {
    if (scene.Get() == m_scene.Get()) return;
    // The old scene's list may hold the last outside reference to this object.
    const auto keepAlive = QX::KeepAlive(this);
    SceneHolder next = scene;
    if (m_scene) {
        // A reference of its own keeps the old scene alive during the call, even if the call
        // changes m_scene.
        SceneHolder old = m_scene;
        old->RemoveAnimation(Self());
    }
    m_scene = next;
    if (m_scene) m_scene->AddAnimation(Self());
}

void CAnimationObject::SetDrawablesScene(const SceneHolder& scene) {
    // SetAnimationData passes m_scene by reference; the copy gives every drawable the same scene
    // even if one of them causes m_scene to change.
    const SceneHolder target = scene;
    m_drawables.ForEach([&target](ElementRef& element) {
        if (DrawableRef drawable{element}) drawable->SetScene(target);
    });
}

void CAnimationObject::SetShown(bool shown) {
    if (shown == m_shown) return;
    // Separate from m_visible: the flag goes to the drawables, while this object's clock and
    // sounds carry on.
    m_shown = shown;
    m_drawables.ForEach([shown](ElementRef& element) {
        if (DrawableRef drawable{element}) drawable->SetVisible(shown);
    });
}

void CAnimationObject::SetObjectVisible(const char* name, bool visible) {
    if (!name) return;
    if (DrawableRef drawable{FindInList(m_drawables, name)}) drawable->SetVisible(visible);
}

void CAnimationObject::SetParticlesPaused(bool paused) {
    m_drawables.ForEach([paused](ElementRef& element) {
        if (ParticleRef particle{element}) particle->SetPaused(paused);
    });
}

bool CAnimationObject::SetTextNumber(const std::string& name, int number) {
    TextSpriteRef text(FindInList(m_drawables, name));
    if (!text) return false;
    text->SetNumber(number);
    return true;
}

bool CAnimationObject::SetText(const std::string& name, const wchar_t* text) {
    TextSpriteRef sprite(FindInList(m_drawables, name));
    if (!sprite) return false;
    sprite->SetWideText(text ? std::wstring(text) : std::wstring());
    return true;
}

void CAnimationObject::PauseSounds() {
    m_sounds.ForEach([](ElementRef& element) {
        if (SoundRef sound{element}) sound->Pause();
    });
}

void CAnimationObject::ResumeSounds() {
    m_sounds.ForEach([](ElementRef& element) {
        if (SoundRef sound{element}) sound->Resume();
    });
}

void CAnimationObject::StopSounds() {
    m_sounds.ForEach([](ElementRef& element) {
        if (SoundRef sound{element}) sound->Stop();
    });
}

void CAnimationObject::CombineWithHost() {
    if (!m_host) return;
    // While hosted, m_relative is the source and m_absolute is rebuilt from it, change mask
    // included. A value or change bit stored in m_absolute alone is lost here, which is why the
    // setters write both.
    m_absolute = m_relative;
    m_absolute.Combine(m_host->GetHostTransform());
}

void CAnimationObject::SetHost(const HostHolder& host, bool keepRelative) {
    const HostHolder next = host;
    // The present absolute values become offsets from the new host: an object at x = 5 is then
    // placed 5 from it, and so moves. Otherwise the transform is converted, so that the object
    // keeps its place.
    if (keepRelative) {
        m_host = next;
        m_relative = m_absolute;
        return;
    }
    if (m_host) {
        // Brings m_absolute up to date with the old host before leaving it, as that host may have
        // moved since the last Update.
        CombineWithHost();
        m_relative = m_absolute;
    }
    m_host = next;
    if (m_host) {
        // Converts m_absolute in place; it is absolute again after the next CombineWithHost.
        m_absolute.MakeRelative(m_host->GetHostTransform());
        m_relative = m_absolute;
    }
}

// The setters below store a value only when it differs, so the elements
// redo only what changed. While hosted, the relative transform follows with
// plain differences and quotients: the host's rotation and scale are not
// undone for the position.

void CAnimationObject::SetLayer(int layer) {
    if (layer != m_absolute.layer) {
        m_absolute.layer = layer;
        m_absolute.changeMask |= CTransform::kChangeLayer;
    }
    if (!m_host) return;
    // Layer 7 under a host at layer 5 is stored as 2.
    const int relative = layer - m_host->GetHostTransform().layer;
    if (relative != m_relative.layer) {
        m_relative.layer = relative;
        m_relative.changeMask |= CTransform::kChangeLayer;
    }
}

void CAnimationObject::SetPositionXY(const float& x, const float& y) {
    const TPoint<float> position{x, y};
    if (!(position == m_absolute.position)) {
        m_absolute.position = position;
        m_absolute.changeMask |= CTransform::kChangePosition;
    }
    if (!m_host) return;
    const TPoint<float>& hostPosition = m_host->GetHostTransform().position;
    const TPoint<float> relative{position.x - hostPosition.x, position.y - hostPosition.y};
    if (!(relative == m_relative.position)) {
        m_relative.position = relative;
        m_relative.changeMask |= CTransform::kChangePosition;
    }
}

void CAnimationObject::SetPosition(const TPoint<float>& position) { SetPositionXY(position.x, position.y); }

namespace {

// Stores one coordinate or factor when it differs, with its change bit.
void StoreChanged(float& field, float value, CTransform& transform, std::uint8_t bit) {
    if (value == field) return;
    field = value;
    transform.changeMask |= bit;
}

}  // namespace

void CAnimationObject::SetPositionAxis(float TPoint<float>::*axis, float value) {
    StoreChanged(m_absolute.position.*axis, value, m_absolute, CTransform::kChangePosition);
    if (!m_host) return;
    StoreChanged(m_relative.position.*axis, value - m_host->GetHostTransform().position.*axis, m_relative,
                 CTransform::kChangePosition);
}

void CAnimationObject::SetX(const float& x) { SetPositionAxis(&TPoint<float>::x, x); }

void CAnimationObject::SetY(const float& y) { SetPositionAxis(&TPoint<float>::y, y); }

void CAnimationObject::SetOpacity(const float& opacity) {
    const float value = opacity;
    StoreChanged(m_absolute.opacity, value, m_absolute, CTransform::kChangeOpacity);
    if (!m_host) return;
    // Against a fully transparent host no relative opacity gives the value;
    // the relative one is left as it is.
    const float hostOpacity = m_host->GetHostTransform().opacity;
    if (hostOpacity == 0.0f) return;
    // An opacity of 0.4 under a host at 0.8 is stored as 0.5.
    StoreChanged(m_relative.opacity, value / hostOpacity, m_relative, CTransform::kChangeOpacity);
}

void CAnimationObject::SetRotation(const float& angle) {
    const float value = angle;
    if (value != m_absolute.angle) {
        m_absolute.SetAngle(value);
        m_absolute.changeMask |= CTransform::kChangeRotation;
    }
    if (!m_host) return;
    const float relative = value - m_host->GetHostTransform().angle;
    if (relative != m_relative.angle) {
        m_relative.SetAngle(relative);
        m_relative.changeMask |= CTransform::kChangeRotation;
    }
}

void CAnimationObject::SetScale(const float& scale) {
    // Copied because the reference may point into this object's own transforms, where SetScaleX
    // could change it before SetScaleY reads it.
    const float value = scale;
    SetScaleX(value);
    SetScaleY(value);
}

void CAnimationObject::SetScaleAxis(float TPoint<float>::*axis, float value) {
    StoreChanged(m_absolute.scale.*axis, value, m_absolute, CTransform::kChangeScale);
    if (!m_host) return;
    // A host flattened to 0 in this axis has no inverse: the relative scale stays.
    const float hostScale = m_host->GetHostTransform().scale.*axis;
    if (hostScale == 0.0f) return;
    StoreChanged(m_relative.scale.*axis, value / hostScale, m_relative, CTransform::kChangeScale);
}

void CAnimationObject::SetScaleX(const float& scale) { SetScaleAxis(&TPoint<float>::x, scale); }

void CAnimationObject::SetScaleY(const float& scale) { SetScaleAxis(&TPoint<float>::y, scale); }

void CAnimationObject::AdvanceTime(const float& step) {
    if (m_current != m_end) {
        // With the end at 9 and steps of 4, the clock shows 0, 4, 8 and 9. Stopping exactly on the
        // end is what lets the test above recognise it in the next frame.
        m_current += step;
        if (m_end < m_current) m_current = m_end;
        // Reaching the end shows the end time for this frame; the end is
        // processed in the next one.
        return;
    }
    // With a count of 2 the first end leaves 1 and starts again, and the second leaves 0 and
    // finishes.
    if (m_loops != -1) --m_loops;
    if (m_loops > 0 || m_loops == -1) {
        // A new pass starts at the start time; this frame's step is dropped.
        m_current = m_start;
        return;
    }
    // Set before the event fires, so a handler that starts another part with PlayPart does not
    // have its cleared flag overwritten.
    m_finished = true;
    FireEndEvent();
    if (m_autoRemove) m_expired = true;
}

bool CAnimationObject::Update(const float& dt) {
    // Handlers and elements may drop the last outside reference to this object.
    const auto keepAlive = QX::KeepAlive(this);
    const float frame = dt;
    bool run = true;
    // Counts plain frame time, not scaled by m_speed, and comes before the visibility test: a
    // hidden object could otherwise never reappear.
    if (m_visibilityTimer > 0.0f) {
        m_visibilityTimer -= frame;
        if (m_visibilityTimer <= 0.0f) {
            // The frame in which the timer runs out updates nothing.
            SetVisible(!m_visible);
            run = false;
        }
    }
    if (run && m_visible) {
        const float step = m_speed * frame;
        CombineWithHost();
        if (!m_finished) {
            AdvanceTime(step);
            // Elements get the unscaled frame time; they read the clock.
            m_drawables.ForEach([frame](ElementRef& element) { element->Update(frame); });
            m_sounds.ForEach([frame](ElementRef& element) { element->Update(frame); });
        } else {
            // A finished object keeps drawing its last state: the clock and
            // the sounds stand still.
            m_drawables.ForEach([frame](ElementRef& element) { element->Update(frame); });
        }
    }
    // Cleared last, after the elements have seen the changes, so that each change is acted on in
    // one Update and not repeated in the next.
    m_absolute.changeMask = 0;
    m_relative.changeMask = 0;
    return !m_expired;
}

}  // namespace QX
