/*
 * Starts a program with an empty standard input, collects its standard output through a pipe until
 * end of file, then reaps it. A failed start gives status -1 and a message as output.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ProgramRun run_program(const std::string& path,
                       const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return {"pipe failed", -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  pid_t pid;
  int spawned =
      posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end, the read loop would never see end of file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return {"cannot run " + path, -1};
  }
  ProgramRun run{"", -1};
  char buffer[4096];
  ssize_t n;
  // Draining comes before waitpid: a child blocked on a full pipe would never exit.
  while ((n = read(out[0], buffer, sizeof buffer)) > 0)
    run.output.append(buffer, n);
  close(out[0]);
  int wstatus;
  waitpid(pid, &wstatus, 0);
  // A child killed by a signal keeps the -1.
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  return run;
}
