/*
 * Passes saves from the calling thread through a queue to one worker thread, which writes each to
 * a temporary file and then puts that in place of the old one. The mutex guards the queue, both
 * flags and the log lines; the worker lets it go while it writes, so a caller can queue the next
 * save meanwhile.
 */
#include "framework/app/shell/SettingsWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "framework/core/Platform.h"

namespace QX::HGENS {

namespace {

// Writes one save whole or leaves the old file as it was; what went wrong
// goes to `log`.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::vector<std::string>& log) {
    const std::string temporary = path + ".tmp";
    std::string reason;
    std::FILE* file = Platform::CreateNewFile(temporary, reason);
    if (!file) {
        log.push_back("Can't create \"" + temporary + "\": " + reason);
        log.push_back(kSettingSaveFailed);
        return;
    }
    int error = 0;
    // Only the first errno is kept, so that a later call failing in turn does not hide the cause.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = errno;
    if (std::fflush(file) != 0 && error == 0) error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) {
        log.push_back(kSettingSaveFailed);
        log.push_back("Writing \"" + temporary + "\" failed (" + std::strerror(error) + "); the old settings are kept");
        std::remove(temporary.c_str());
        return;
    }
    if (!Platform::ReplaceFile(temporary, path)) {
        log.push_back(kSettingSaveFailed);
        log.push_back("Renaming \"" + temporary + "\" failed; the old settings are kept");
    }
}

}  // namespace

CSettingsWriter::~CSettingsWriter() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void CSettingsWriter::Save(const std::string& path, std::vector<std::uint8_t> bytes) {
    {
        const std::lock_guard lock(m_mutex);
        // Only the newest waiting save is compared, which keeps the order between files: saves of
        // A, B and A again stay three jobs.
        if (!m_queue.empty() && m_queue.back().path == path) {
            m_queue.back().bytes = std::move(bytes);
        } else {
            m_queue.push_back({path, std::move(bytes)});
        }
        if (!m_worker.joinable()) {
            try {
                m_worker = std::thread(&CSettingsWriter::Work, this);
            } catch (const std::system_error& failure) {
                // Without a thread of its own the save is written here and now.
                SJob job = std::move(m_queue.back());
                // Without a worker the queue holds just this save, since each earlier failure took
                // its own job out again.
                m_queue.pop_back();
                m_logLines.push_back(std::string("No thread for saving (") + failure.what() +
                                     "); the settings are written at once");
                WriteFile(job.path, job.bytes, m_logLines);
                return;
            }
        }
    }
    m_wake.notify_one();
}

void CSettingsWriter::Wait() {
    std::unique_lock lock(m_mutex);
    // The worker takes a job out before writing it, so an empty queue alone could still mean a
    // save in progress.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

std::vector<std::string> CSettingsWriter::TakeLogLines() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_logLines, {});
}

void CSettingsWriter::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        // Asked to stop, it still writes every save that was asked for.
        if (m_queue.empty()) return;
        const SJob job = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        lock.unlock();
        std::vector<std::string> log;
        WriteFile(job.path, job.bytes, log);
        lock.lock();
        m_writing = false;
        // Added before m_idle is notified and under the same lock, so a caller back from Wait
        // finds these lines with TakeLogLines.
        m_logLines.insert(m_logLines.end(), log.begin(), log.end());
        if (m_queue.empty()) m_idle.notify_all();
    }
}

}  // namespace QX::HGENS
