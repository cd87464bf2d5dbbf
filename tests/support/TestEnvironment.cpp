// Linked into every test program: the tests run with no display and no sound
// card, so the drivers are chosen before anything opens SDL.
#include <cstdlib>

#if defined(QUENDOLIN_TEST_GL)
// Mesa's software GL leaks a few KB at exit that cannot be suppressed by name.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace {
struct TestDrivers {
    TestDrivers() {
#if defined(QUENDOLIN_TEST_GL)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
#else
        setenv("SDL_VIDEODRIVER", "dummy", 1);
#endif
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!std::getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", "/tmp", 0);
    }
};
const TestDrivers kDrivers;
}  // namespace
