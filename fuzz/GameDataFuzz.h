#pragma once
// Shared by the game-data fuzz targets: one headless engine for the whole
// run, which serves each input as a file of the resource pack.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"

namespace gamedatafuzz {

inline HGE* Engine() {
    static HGE* const engine = [] {
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_Initiate();
        return hge;
    }();
    return engine;
}

// The input as the named file; the log of the last input is dropped, so a
// long run does not pile the lines up.
inline void Serve(const std::string& name, const std::uint8_t* data, std::size_t size) {
    Engine();
    Headless::CHeadlessEngine* engine = Headless::Engine();
    engine->ClearLog();
    engine->AddFile(name, std::vector<std::uint8_t>(data, data + size));
}

}  // namespace gamedatafuzz
