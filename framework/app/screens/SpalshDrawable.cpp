#include "framework/app/screens/SpalshDrawable.h"

#include "framework/core/CountDown.h"
#include "framework/core/InterfaceTable.h"
#include "framework/media/HgeSprite.h"

namespace QX::HGENS {

namespace {

constexpr int kPictureCount = 9;
constexpr const char* kNamePrefix = "splash_";
// A fade takes one second of frame time.
constexpr float kFadePerMs = 0.001f;
// The pictures are laid out for this frame whatever the screen mode.
constexpr float kFrameWidth = 800.0f;
constexpr float kFrameHeight = 600.0f;

using Interfaces =
    TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IDrawable>, TInterfaceEntry<IID_IDrawable, IDrawable>>;

}  // namespace

CSpalshDrawable::CSpalshDrawable() : m_engine(hgeCreate(HGE_VERSION)) {}

CSpalshDrawable::~CSpalshDrawable() {
    FreePicture();
    m_engine->Release();
}

bool CSpalshDrawable::QueryInterface(const int& id, void** out) { return Interfaces::Answer(this, id, out); }

void CSpalshDrawable::SetHoldTime(int number, int milliseconds) {
    m_holdTimes[kNamePrefix + std::to_string(number)] = milliseconds;
}

void CSpalshDrawable::ApplyHoldTime(int milliseconds) {
    m_holdTime = milliseconds > 0 ? static_cast<float>(milliseconds) : m_defaultHoldTime;
}

void CSpalshDrawable::Start() {
    m_names.clear();
    for (int number = 1; number <= kPictureCount; ++number) m_names.push_back(kNamePrefix + std::to_string(number));
    m_extensions = {".jpg", ".png", ".bmp", ".jpeg"};
    m_nextName = 0;
    FindPictures();
    NextImage();
}

void CSpalshDrawable::FindPictures() {
    // Looking for a file that is not there costs a search of the folders:
    // done here once, not in the frame that fades to the next picture.
    m_firstFound.assign(m_names.size(), kNoPicture);
    for (std::size_t name = 0; name < m_names.size(); ++name) {
        for (std::size_t extension = 0; extension < m_extensions.size(); ++extension) {
            if (m_engine->Texture_Prefetch((m_names[name] + m_extensions[extension]).c_str())) {
                m_firstFound[name] = extension;
                break;
            }
        }
    }
}

HTEXTURE CSpalshDrawable::LoadPicture(std::size_t index) const {
    const std::size_t first = index < m_firstFound.size() ? m_firstFound[index] : 0;
    for (std::size_t extension = first; extension < m_extensions.size(); ++extension) {
        const std::string file = m_names[index] + m_extensions[extension];
        if (const HTEXTURE texture = m_engine->Texture_Load(file.c_str(), 0)) return texture;
    }
    return 0;
}

void CSpalshDrawable::FreePicture() {
    m_sprite.reset();
    if (m_texture) m_engine->Texture_Free(m_texture);
    m_texture = 0;
}

void CSpalshDrawable::NextImage() {
    if (m_nextName >= m_names.size()) return;
    // The picture on show goes first: when every remaining name fails,
    // nothing is drawn from then on.
    FreePicture();
    // A name that loads in none of the formats is passed over silently.
    while (m_nextName < m_names.size()) {
        const std::size_t index = m_nextName++;
        const std::string& name = m_names[index];
        const HTEXTURE texture = LoadPicture(index);
        if (!texture) continue;
        m_texture = texture;
        // The picture's own size: the texture may be larger.
        m_sprite = std::make_unique<hgeSprite>(texture, 0.0f, 0.0f,
                                               static_cast<float>(m_engine->Texture_GetWidth(texture, true)),
                                               static_cast<float>(m_engine->Texture_GetHeight(texture, true)));
        m_state = kFadeIn;
        m_currentName = name;
        const auto hold = m_holdTimes.find(name);
        ApplyHoldTime(hold == m_holdTimes.end() ? 0 : hold->second);
        break;
    }
    m_color = hgeColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void CSpalshDrawable::Update(float dt) {
    switch (m_state) {
        case kFadeIn:
            m_color.r += dt * kFadePerMs;
            if (m_color.r > 1.0f) {
                m_color.r = 1.0f;
                m_state = kHold;
                m_holdTimer = m_holdTime;
            }
            m_color.g = m_color.b = m_color.r;
            break;
        case kHold:
            // What the frame brings beyond the hold is not carried over.
            CountDown(m_holdTimer, dt);
            if (m_holdTimer <= 0.0f) m_state = kFadeOut;
            break;
        case kFadeOut:
            m_color.r -= dt * kFadePerMs;
            if (m_color.r < 0.0f) {
                m_color.r = 0.0f;
                NextImage();
            }
            m_color.g = m_color.b = m_color.r;
            break;
    }
    if (m_sprite) m_sprite->SetColor(m_color.GetARGB(), -1);
}

bool CSpalshDrawable::IsFinished() const {
    return m_nextName >= m_names.size() && m_state == kFadeOut && m_color.r == 0.0f;
}

void CSpalshDrawable::Render() {
    if (!m_sprite) return;
    m_engine->Gfx_Clear(0);
    m_sprite->Render((kFrameWidth - m_sprite->GetWidth()) * 0.5f, (kFrameHeight - m_sprite->GetHeight()) * 0.5f);
}

}  // namespace QX::HGENS
