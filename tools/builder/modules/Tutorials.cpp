// The heroine's speech balloons for one, two and three lines of text, and
// the texts of her sayings.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

void PaintBalloon(CCanvas& c) {
    c.RoundedRect(2, 2, 252, 108, 24, Argb(245, 255, 255, 250), Argb(245, 235, 235, 225));
    c.RoundedFrame(2, 2, 252, 108, 24, 3, Argb(255, 90, 70, 50));
    c.Disc(128, 118, 8, Argb(245, 250, 250, 245), Argb(245, 235, 235, 225));
}

const CContentModule kTutorialsModule{
    "tutorials",
    {
        {"tutorials.balloon", 256, 128, &PaintBalloon},
    },
    {
        {"tutorial_2", "Click a shelf to fetch\\nwhat the customer ordered."},
        {"tutorial_3", "Watch the order card:\\nit shows what is missing."},
        {"tutorial_5", "All in? Click the bell\\nto serve the order."},
        {"tutorial_7", "Stuck? The hint button\\nshows the next step."},
        {"lilu_phrase_2", "Here you are!"},
        {"lilu_phrase_3", "Enjoy your meal!"},
        {"lilu_phrase_4", "Bon appetit!"},
        {"lilu_phrase_5", "Freshly made!"},
        {"lilu_phrase_6", "Come again!"},
        {"lilu_phrase_7", "That is not on the order."},
        {"lilu_phrase_8", "Nobody asked for that."},
        {"lilu_phrase_9", "Not this one."},
        {"lilu_phrase_10", "The order is full already."},
        {"lilu_phrase_11", "Customers are waiting!"},
        {"lilu_phrase_12", "Who is next?"},
        {"lilu_phrase_13", "Finish this order first."},
    },
};

QX_CONTENT_MODULE(kTutorialsModule);

}  // namespace
}  // namespace QX::Content
