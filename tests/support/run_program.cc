/*
 * Spawns a program with empty standard input, drains its output through a pipe, waits for it to
 * end, then reads its standard error back from a temporary file. Shell scripts take the same path
 * through /bin/sh.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace {

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, size_t(n));
  return text;
}

}  // namespace

ProgramRun run_program(const std::string& path,
                       const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // Standard error goes to a file, read once the program has ended, so
  // that neither stream can block the other.
  std::FILE* errors = std::tmpfile();
  int out[2];
  if (!errors || pipe(out) != 0) return {"pipe failed", "", -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  pid_t pid;
  int spawned =
      posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must be closed, or read_all would never see end of file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    std::fclose(errors);
    return {"cannot run " + path, "", -1};
  }
  // Draining comes before waitpid: a child that writes more than the pipe holds would otherwise
  // block and never exit. The status stays -1 when a signal ends the program.
  ProgramRun run{read_all(out[0]), "", -1};
  close(out[0]);
  int wstatus;
  waitpid(pid, &wstatus, 0);
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  // The child shares this file offset and its writes moved it, so rewind before reading.
  lseek(fileno(errors), 0, SEEK_SET);
  run.errors = read_all(fileno(errors));
  std::fclose(errors);
  return run;
}

ProgramRun run_shell(const std::string& folder, const std::string& script) {
  return run_program("/bin/sh", {"-c", "cd '" + folder + "' && " + script});
}
