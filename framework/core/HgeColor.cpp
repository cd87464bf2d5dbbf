#include "framework/core/HgeColor.h"

#include <cmath>

namespace {

// One channel times 255, truncated toward zero, reduced modulo 2^32. Done in
// double with fmod, which is exact, so that any float (even one far outside
// 0 to 1) gives a defined result; NaN and infinities give 0.
std::uint64_t PackChannel(float channel) {
    const double scaled = std::trunc(static_cast<double>(channel * 255.0f));
    if (!std::isfinite(scaled)) return 0;
    const double reduced = std::fmod(scaled, 4294967296.0);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(reduced)) & 0xFFFFFFFFu;
}

}  // namespace

std::uint32_t hgeColor::GetARGB() const {
    const std::uint64_t packed =
        (PackChannel(a) << 24) + (PackChannel(r) << 16) + (PackChannel(g) << 8) + PackChannel(b);
    return static_cast<std::uint32_t>(packed);
}

void hgeColor::SetARGB(std::uint32_t argb) {
    a = static_cast<float>(static_cast<double>(argb >> 24) / 255.0);
    r = static_cast<float>(static_cast<double>((argb >> 16) & 0xFF) / 255.0);
    g = static_cast<float>(static_cast<double>((argb >> 8) & 0xFF) / 255.0);
    b = static_cast<float>(static_cast<double>(argb & 0xFF) / 255.0);
}

namespace QX {

const hgeColor& WhiteColor() {
    static const hgeColor white = [] {
        hgeColor colour;
        colour.SetARGB(0xFFFFFFFFu);
        return colour;
    }();
    return white;
}

}  // namespace QX
