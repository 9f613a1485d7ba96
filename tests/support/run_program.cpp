/*
 * Spawns the program with posix_spawnp, its standard output on a pipe, reads that output to end of
 * file, then waits for the child and keeps its exit status. An empty argument list, a pipe failure
 * or a failed spawn leave status at -1 and no output.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace corvane::testing {

ProgramResult RunProgram(const std::vector<std::string>& args) {
    ProgramResult r;
    if (args.empty()) return r;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return r;
    // A copy, because posix_spawnp takes non-const char pointers.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, the read loop ends once the child closes its output.
    close(fds[1]);
    if (rc == 0) {
        char buf[4096];
        ssize_t n = 0;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (rc != 0) return r;
    int status = 0;
    // status is set only for a normal exit; a death by signal leaves -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

}  // namespace corvane::testing
