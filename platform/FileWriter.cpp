#include "platform/FileWriter.h"

#include <unistd.h>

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

uint64_t FileWriter::Submit(std::filesystem::path path, std::vector<uint8_t> bytes) {
    uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        ticket = ++lastTicket_;
        jobs_.push_back({ticket, std::move(path), std::move(bytes)});
        ++unfinished_;
    }
    wake_.notify_one();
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
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Result result{job.ticket, job.path, {}};
        try {
            WriteFileAtomically(job.path, job.bytes);
        } catch (const std::exception& e) {
            result.error = e.what();
            if (result.error.empty()) result.error = "write failed";
        }
        lock.lock();
        done_.push_back(std::move(result));
        if (--unfinished_ == 0) idle_.notify_all();
    }
}

FileWriter& FileWriter::Shared() {
    // Never destroyed: quitting does not wait for a stuck disk, and a write cut short by the
    // exit leaves the old file.
    static FileWriter* writer = nullptr;
    static pid_t owner = 0;
    if (!writer || owner != ::getpid()) {
        if (!writer)
            engine::OnProcessReset([] {
                FileWriter& w = Shared();
                w.WaitIdle(std::chrono::seconds(10));
                w.TakeResults();
            });
        // A parent's writer is left as it is: its thread and lock state did not come along.
        writer = new FileWriter;
        owner = ::getpid();
    }
    return *writer;
}

}  // namespace dusk::platform
