#include "platform/FileWriter.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>

#include <exception>
#include <utility>

#include "engine/Reset.h"
#include "platform/DataFolder.h"

namespace dusk::platform {

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

uint64_t FileWriter::Submit(std::filesystem::path path, std::vector<uint8_t> bytes,
                            std::filesystem::path previous) {
    uint64_t ticket = 0;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        ticket = ++lastTicket_;
        jobs_.push_back({ticket, std::move(path), std::move(bytes), std::move(previous)});
        ++unfinished_;
        // A busy writer finds the job itself; a burst of saves wakes it once.
        wake = std::exchange(sleeping_, false);
    }
    if (wake) wake_.notify_one();
    return ticket;
}

std::vector<FileWriter::Result> FileWriter::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

bool FileWriter::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

size_t FileWriter::Unfinished() const {
    std::lock_guard lock(mutex_);
    return unfinished_;
}

void FileWriter::Run() {
    // A batch thread does not take the core from the thread that woke it: the game's frame
    // goes on, and the write runs when the frame sleeps or on another core. Where the policy
    // is refused, the writer runs as an ordinary thread.
    const sched_param batch{};
    (void)sched_setscheduler(0, SCHED_BATCH, &batch);
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!stop_ && jobs_.empty()) {
            sleeping_ = true;
            wake_.wait(lock);
        }
        sleeping_ = false;
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Result result{job.ticket, job.path, {}};
        try {
            WriteFileAtomically(job.path, job.bytes, job.previous);
        } catch (const std::exception& e) {
            result.error = e.what();
            if (result.error.empty()) result.error = "write failed";
        }
        lock.lock();
        done_.push_back(std::move(result));
        if (--unfinished_ == 0) idle_.notify_all();
    }
}

namespace {
// Set in a forked child, so the next Shared() there makes a writer of its own without asking
// the kernel for the process id at every save.
std::atomic<bool> forked{false};
}  // namespace

FileWriter& FileWriter::Shared() {
    // Never destroyed: quitting does not wait for a stuck disk, and a write cut short by the
    // exit leaves the old file.
    static FileWriter* writer = nullptr;
    if (!writer || forked.exchange(false)) {
        if (!writer) {
            engine::OnProcessReset([] {
                FileWriter& w = Shared();
                w.WaitIdle(std::chrono::seconds(10));
                w.TakeResults();
            });
            pthread_atfork(nullptr, nullptr, [] { forked = true; });
        }
        // A parent's writer is left as it is: its thread and lock state did not come along.
        writer = new FileWriter;
    }
    return *writer;
}

}  // namespace dusk::platform
