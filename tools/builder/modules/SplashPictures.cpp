// The logo slideshow's pictures, loaded by name from the pack: the
// publisher's logo as a PNG, the kitchen's as a JPEG.
#include "tools/builder/ContentModule.h"
#include "tools/writers/JpegFile.h"

namespace QX::Content {
namespace {

// A plate with a golden star on a transparent ground.
Bytes PublisherLogo() {
    CPicture picture(400, 300);
    CCanvas c(picture);
    c.Disc(200, 150, 130, Argb(255, 250, 246, 236), Argb(255, 196, 186, 170));
    c.Ring(200, 150, 112, 4, Argb(255, 170, 120, 60));
    c.Star(200, 150, 92, 44, 5, Argb(255, 236, 176, 40));
    c.Disc(200, 150, 24, Argb(255, 255, 236, 160), Argb(255, 226, 150, 30));
    return WritePng(picture);
}

// Three steaming pots on a tiled wall; a photograph-like picture, so JPEG.
Bytes KitchenLogo() {
    CPicture picture(640, 360, Argb(255, 40, 70, 90));
    CCanvas c(picture);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 10; ++col)
            c.RoundedRect(4.0f + 64.0f * static_cast<float>(col), 4.0f + 60.0f * static_cast<float>(row), 56, 52, 6,
                          Argb(255, 70, 120, 150), Argb(255, 50, 96, 124));
    const std::uint32_t colours[] = {Argb(255, 200, 60, 40), Argb(255, 230, 170, 40), Argb(255, 70, 160, 80)};
    for (int pot = 0; pot < 3; ++pot) {
        const float x = 160.0f + 160.0f * static_cast<float>(pot);
        c.RoundedRect(x - 60, 190, 120, 100, 24, colours[pot], Mix(colours[pot], Argb(255, 0, 0, 0), 0.4f));
        c.RoundedRect(x - 72, 182, 144, 18, 9, Argb(255, 60, 60, 60), Argb(255, 30, 30, 30));
        for (int puff = 0; puff < 3; ++puff)
            c.Disc(x - 20.0f + 20.0f * static_cast<float>(puff), 150.0f - 22.0f * static_cast<float>(puff % 2), 18,
                   Argb(200, 255, 255, 255), Argb(60, 230, 230, 230));
    }
    return WriteJpeg(picture);
}

const CContentModule kSplashPicturesModule{
    "splash_pictures",
    {},
    {},
    {
        {"splash_1.png", &PublisherLogo},
        {"splash_2.jpg", &KitchenLogo},
    },
};

QX_CONTENT_MODULE(kSplashPicturesModule);

}  // namespace
}  // namespace QX::Content
