#pragma once
// Writes the settings file off the frame thread. A save goes through a
// temporary file that is flushed to the disk, renamed over the old file and
// followed by a flush of the folder (Platform::CreateNewFile,
// Platform::ReplaceFile): on a slow disk that takes many milliseconds, which
// the frame that asks for the save would otherwise wait. The frame only
// hands over a copy of the finished bytes.
//
// One save is written at a time, in the order asked for, so a later save is
// never overtaken by an earlier one. A save still waiting when a newer one
// of the same file comes is dropped for it: the newer bytes hold all it had.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace QX::HGENS {

// The first log line of every failed settings save.
inline constexpr char kSettingSaveFailed[] = "Cant't Save Setting";

class CSettingsWriter {
public:
    CSettingsWriter() = default;
    // Finishes every save asked for first.
    ~CSettingsWriter();
    CSettingsWriter(const CSettingsWriter&) = delete;
    CSettingsWriter& operator=(const CSettingsWriter&) = delete;

    // Queues `bytes` to become the file at `path`, written through `path`.tmp.
    void Save(const std::string& path, std::vector<std::uint8_t> bytes);
    // Returns once every save asked for is on the disk or has failed.
    void Wait();
    // The log lines of the saves finished since the last call, oldest
    // first: the engine's log is written from the frame thread alone.
    std::vector<std::string> TakeLogLines();

private:
    struct SJob {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };

    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<SJob> m_queue;
    bool m_writing = false;
    bool m_stop = false;
    std::vector<std::string> m_logLines;
    // Started by the first save, so that a program that never saves (or a
    // child made by fork before its first save) has no thread to lack.
    std::thread m_worker;
};

}  // namespace QX::HGENS
