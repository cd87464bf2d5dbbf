// The game's start-up record and the program entry.
#include "framework/app/Application.h"
#include "framework/core/Service.h"
#include "game/screens/Application.h"

namespace {
const QX::HGENS::tagApplicationSettings kSettings{
    "Quendolin",        // title: window caption, instance lock, message boxes
    true,               // windowed
    &CreateApplication,
    1,                  // 800x600
    5,                  // frame period in ms
};
}  // namespace

int main(int argc, char** argv) {
    const int code = QX::HGENS::ProgramMain(kSettings, argc, argv);
    // The services outlive the entry point (the properties store does), but
    // not the program: they go before the exit-time destructors run.
    QX::ReleaseAllServices();
    return code;
}
