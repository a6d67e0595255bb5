#pragma once
// Whole-file writes on a thread of their own, so the caller never waits for the disk. Each write
// is WriteFileAtomically (platform/DataFolder.h) of bytes the caller has already encoded; writes
// run one at a time in the order they were handed over, and their results wait until the caller
// takes them, on its own thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dusk::platform {

class FileWriter {
  public:
    struct Result {
        uint64_t ticket = 0;
        std::filesystem::path path;
        // Empty when the file is on disk; else what failed (the old file is then untouched).
        std::string error;
        bool ok() const { return error.empty(); }
    };

    FileWriter() = default;
    // Finishes every write handed over, then stops the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands `bytes` over to be written to `path` and returns at once with the write's ticket
    // (1, 2, 3 ... in the order handed over). The thread starts at the first write.
    // With `previous` set, the replaced file stays under that name (see WriteFileAtomically).
    uint64_t Submit(std::filesystem::path path, std::vector<uint8_t> bytes,
                    std::filesystem::path previous = {});
    // The results of the writes finished since the last call, in ticket order.
    std::vector<Result> TakeResults();
    // Blocks until every write handed over has finished, at most `limit`; false when some are
    // still waiting or running.
    bool WaitIdle(std::chrono::milliseconds limit);
    // Writes handed over and not finished yet.
    size_t Unfinished() const;

    // The process's writer for save files. A forked child gets a writer of its own, since the
    // parent's thread does not exist there; a process reset waits for it and drops its results.
    static FileWriter& Shared();

  private:
    struct Job {
        uint64_t ticket;
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
        std::filesystem::path previous;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Result> done_;
    uint64_t lastTicket_ = 0;
    size_t unfinished_ = 0;
    bool stop_ = false;
    bool sleeping_ = false;  // the thread waits for work: a hand-over has to wake it
    std::thread thread_;
};

}  // namespace dusk::platform
