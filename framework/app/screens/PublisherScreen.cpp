#include "framework/app/screens/PublisherScreen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "framework/app/screens/SpalshDrawable.h"

namespace QX::HGENS {

namespace {

constexpr int kCloseFlags = SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE;

// Read as atoi reads (leading blanks, a sign, the digits up to the first
// other character, 0 without digits), but a number beyond int saturates
// instead of being undefined.
int ReadHoldTime(const std::string& piece) {
    const long value = std::strtol(piece.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CPublisherScreen::Create(THolder<IScreen>& screen) { screen = new CPublisherScreen(); }

CPublisherScreen::~CPublisherScreen() = default;

void CPublisherScreen::Load(const std::string& layout, const THolder<CScene>& scene, const char* holdTimes) {
    CMenuScreenAbstract::Load(layout, scene, holdTimes);
    const THolder<CSpalshDrawable> slideshow(new CSpalshDrawable());
    m_slideshow = slideshow.Get();
    if (holdTimes) {
        // Every piece counts, an empty one too: hold times belong to the
        // pictures' numbers.
        const std::string list = holdTimes;
        int number = 1;
        for (std::size_t start = 0;; ++number) {
            const std::size_t comma = list.find(',', start);
            const std::string piece =
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            m_slideshow->SetHoldTime(number, ReadHoldTime(piece));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    m_slideshow->Start();
    m_scene->AddDrawable(SceneDrawableHolder(static_cast<IBase*>(static_cast<IDrawable*>(slideshow.Get()))));
}

bool CPublisherScreen::Update(const float& dt) {
    const auto keepAlive = KeepAlive(this);
    if (m_slideshow) {
        m_slideshow->Update(dt);
        if (m_slideshow->IsFinished() && m_result != kResult) Close(kResult, kCloseFlags);
    }
    return CMenuScreenAbstract::Update(dt);
}

}  // namespace QX::HGENS
