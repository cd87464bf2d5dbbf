#pragma once
// The engine's recorded sound calls as short lines ("play c1 v70",
// "loop c2", "pause c1", "resume c1", "stop c1", "volume c1 60", "value c2
// 2"), so that a test can compare what was played in order. Channel ids
// are counted from `base` (the channels given before), 0 stays 0. Clears
// the record.

#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"

namespace QX::Testing {

inline std::vector<std::string> SoundLines(Headless::CScopedEngine& engine, HCHANNEL base = 0) {
    using ::Engine::ESoundCall;
    std::vector<std::string> lines;
    for (const ::Engine::CSoundCall& c : engine->Sounds().Calls()) {
        const std::string channel = " c" + std::to_string(c.channel > base ? c.channel - base : c.channel);
        switch (c.call) {
            case ESoundCall::StreamPlay:
                lines.push_back((c.loop ? "loop" : "play") + channel + " v" + std::to_string(c.volume));
                break;
            case ESoundCall::ChannelPause: lines.push_back("pause" + channel); break;
            case ESoundCall::ChannelResume: lines.push_back("resume" + channel); break;
            case ESoundCall::ChannelStop: lines.push_back("stop" + channel); break;
            case ESoundCall::ChannelStopAll: lines.push_back("stop all"); break;
            case ESoundCall::ChannelSetVolume:
                lines.push_back("volume" + channel + " " + std::to_string(c.volume));
                break;
            case ESoundCall::ChannelSetValueF:
                lines.push_back("value" + channel + " " + std::to_string(static_cast<int>(c.value)));
                break;
            default: break;
        }
    }
    engine->Sounds().ClearCalls();
    return lines;
}

}  // namespace QX::Testing
