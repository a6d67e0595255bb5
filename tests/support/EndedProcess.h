#pragma once
// The id of a process that has ended: a child that exits at once, waited for. Process ids are
// handed out in turn, so it names no running process for the rest of a test.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dusk::test {

inline pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace dusk::test
