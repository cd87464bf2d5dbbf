#pragma once
// What the application tests set and read of the platform services.

#include <string>
#include <vector>

struct tagRecordingPlatform {
    struct MessageBox {
        std::string text, caption;
        unsigned flags;
    };
    std::vector<MessageBox> messageBoxes;
    std::vector<std::string> debugOutput;
    int messageBoxAnswer = 1;
    int desktopDepth = 32;
    int desktopHeight = 1080;
    bool instanceHeld = false;
};

tagRecordingPlatform& RecordingPlatform();
