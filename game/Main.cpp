// The program entry.
#include "framework/app/shell/Application.h"
#include "framework/core/Service.h"
#include "game/screens/Application.h"

int main(int argc, char** argv) {
    const int code = QX::HGENS::ProgramMain(GameStartupSettings(), argc, argv);
    // The services outlive the entry point (the properties store does), but
    // not the program: they go before the exit-time destructors run.
    QX::ReleaseAllServices();
    return code;
}
