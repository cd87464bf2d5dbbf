// The game's start-up record and the program entry.
#include "framework/app/Application.h"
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
    return QX::HGENS::ProgramMain(kSettings, argc, argv);
}
