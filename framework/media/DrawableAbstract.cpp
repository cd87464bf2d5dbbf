#include "framework/media/DrawableAbstract.h"

#include <vector>

#include "framework/core/IAnimationData.h"
#include "framework/core/EngineRef.h"
#include "framework/media/Resource.h"

namespace QX {

namespace {

const char kWholeAnimation[] = "all";

bool HasName(const HostedHolder& animation, const std::string& name) {
    const char* own = animation->GetName();
    return own != nullptr && name == own;
}

}  // namespace

CDrawableAbstract::~CDrawableAbstract() = default;

SceneDrawableHolder CDrawableAbstract::SelfDrawable() {
    return SceneDrawableHolder(static_cast<IBase*>(static_cast<IDrawable*>(this)));
}

bool CDrawableAbstract::Update(const float& dt) {
    // An element is updated only by its owner; without one there is no clock.
    if (!m_owner) return true;
    IAnimation* const owner = m_owner.Get();
    const float time = owner->GetTime();
    const float start = owner->GetStartTime();
    const float end = owner->GetEndTime();

    if (m_active) {
        Players().Update(time);
    } else {
        Players().ClearChanged();
    }

    m_transform.FromProperties(*this);
    ApplyProperties();
    // The element sits at its offset from the owner; layers add up,
    // opacities multiply, and the owner's change bits reach the element.
    m_transform.Combine(owner->GetTransform());

    // Command keys and hosted animations may take this element out of its
    // owner while they run; only then are both held for the rest of the
    // call. Nothing before them can let go of either.
    THolder<CDrawableAbstract> keepAlive;
    OwnerHolder ownerHold;
    if (m_commandPlayer.changed || !m_hosted.Empty()) {
        keepAlive = QX::KeepAlive(this);
        ownerHold = m_owner;
    }

    if (m_commandPlayer.changed) {
        // A command key fires only inside the part being played, both ends included.
        const float keyTime = m_commandPlayer.key.duration;
        const CCommandSubst command = m_commandPlayer.key.value;
        if (start <= keyTime && keyTime <= end && command.animation) {
            command.animation->PlayPart(command.command.c_str(), 0, false);
        }
    }
    m_hosted.ForEach([&](HostedHolder& hosted) { hosted->Update(dt); });

    // The tracks stop from the first update after the owner finished and
    // run again one update after it plays again.
    if (m_active && owner->IsFinished()) {
        m_active = false;
    } else if (!m_active && !owner->IsFinished()) {
        m_active = true;
    }

    if ((m_transform.changeMask & CTransform::kChangeLayer) && m_scene) m_scene->RequestResort();
    return true;
}

void CDrawableAbstract::SetObjectData(const ObjectDataHolder& data) {
    const auto keepAlive = QX::KeepAlive(this);
    const ObjectDataHolder source = data;

    ResetPlayers().Reset();
    {
        std::vector<HostedHolder> dropped = m_hosted.TakeAll();
        for (HostedHolder& hosted : dropped) hosted->ReleaseAll();
    }

    m_objectData = THolder<IDrawableObjectData>(dynamic_cast<IDrawableObjectData*>(source.Get()));
    if (!m_objectData) return;

    Players().SetTracks(m_objectData);

    const THolder<IDrawableObjectData> objectData = m_objectData;
    const int count = objectData->GetSubstAnimationCount();
    for (int i = 0; i < count; ++i) {
        THolder<ISubstAnimationDescription> record = objectData->GetSubstAnimation(i);
        if (record) SubstituteAnimation(record->GetName(), record->GetSubstName());
    }
    AddCommandKeys();
}

void CDrawableAbstract::AddCommandKeys() {
    THolder<CommandSubstList> records = m_objectData->GetCommandSubstTrack();
    if (records) {
        for (const CCommandSubstAnimation& record : records->Get()) {
            HostedHolder target = ResolveCommandTarget(record.animation);
            if (!target) continue;
            const std::size_t dot = record.animation.find('.');
            // The part after the first dot, or the whole animation.
            const std::string command =
                dot == std::string::npos ? std::string(kWholeAnimation) : record.animation.substr(dot + 1);
            CCommandSubst value{THolder<IAnimation>(target.Get()), command};
            m_commandPlayer.track->Get().push_back(TCommandKey{value, kKeyHold, record.time});
            // Frozen until its first command.
            target->SetVisible(false);
        }
    }
    m_commandPlayer.UpdateDuration();
}

HostedHolder CDrawableAbstract::ResolveCommandTarget(const std::string& target) {
    const std::size_t dot = target.find('.');
    if (dot == std::string::npos) return FindSubstituted(target);
    if (target.find('#') == std::string::npos) return FindSubstituted(target.substr(0, dot));
    // A target inside an animation that is itself hosted.
    CEngineRef engine;
    if (engine.Get()) engine->System_Log("Still No Implement Substituted Included");
    return HostedHolder();
}

void CDrawableAbstract::Detach() {
    const auto keepAlive = QX::KeepAlive(this);
    m_owner.Reset();
    SetScene(SceneHolder());
    // The hosted list is kept; only the animations' contents go.
    m_hosted.ForEach([](HostedHolder& hosted) { hosted->ReleaseAll(); });
}

void CDrawableAbstract::SetScene(const SceneHolder& scene) {
    const auto keepAlive = QX::KeepAlive(this);
    MoveDrawableToScene(m_scene, m_visible, scene, SelfDrawable());
    const SceneHolder current = m_scene;
    m_hosted.ForEach([&current](HostedHolder& hosted) { hosted->SetDrawablesScene(current); });
}

void CDrawableAbstract::SetVisible(bool visible) {
    if (visible == m_visible) return;
    const auto keepAlive = QX::KeepAlive(this);
    m_visible = visible;
    ShowDrawableInScene(m_scene, visible, SelfDrawable());
    m_hosted.ForEach([visible](HostedHolder& hosted) { hosted->SetShown(visible); });
}

HostedHolder CDrawableAbstract::SubstituteAnimation(const std::string& module, const std::string& name) {
    THolder<IResource> registry = HGENS::GetResource();
    return registry ? Host(registry->GetAnimationData(module, name)) : HostedHolder();
}

HostedHolder CDrawableAbstract::SubstituteAnimationByPath(const std::string& path) {
    THolder<IResource> registry = HGENS::GetResource();
    return registry ? Host(registry->GetAnimationDataByPath(path)) : HostedHolder();
}

HostedHolder CDrawableAbstract::Host(const THolder<IAnimationData>& data) {
    if (!data) return HostedHolder();
    const auto keepAlive = QX::KeepAlive(this);
    HostedHolder hosted(static_cast<IBase*>(static_cast<IAnimation*>(new CAnimationObject())));
    m_hosted.Append(hosted);
    hosted->SetAnimationData(data);
    // The animation's own transform becomes its place inside this element.
    hosted->SetHost(HostHolder(static_cast<IBase*>(static_cast<ISubstitutedContainer*>(this))), true);
    // Not in any scene's animation list: this element updates it. Its
    // drawables are drawn by this element's scene.
    hosted->SetScene(SceneHolder());
    hosted->SetDrawablesScene(m_scene);
    hosted->PlayPart(kWholeAnimation, 0, false);
    return hosted;
}

HostedHolder CDrawableAbstract::FindSubstituted(const std::string& name) {
    return m_hosted.FindFirst([&name](const HostedHolder& hosted) { return HasName(hosted, name); });
}

bool CDrawableAbstract::RemoveSubstituted(const std::string& name) {
    const auto keepAlive = QX::KeepAlive(this);
    HostedHolder found = FindSubstituted(name);
    if (!found) return false;
    std::vector<TCommandKey>& keys = m_commandPlayer.track->Get();
    for (auto key = FindCommandKey(keys, found.Get()); key != keys.end(); key = FindCommandKey(keys, found.Get())) {
        keys.erase(key);
    }
    found->ReleaseAll();
    m_hosted.TakeFirst([&found](const HostedHolder& hosted) { return hosted.Get() == found.Get(); });
    return true;
}

}  // namespace QX
