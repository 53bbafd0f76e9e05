// Runs a program to its end and keeps what it wrote to standard output and
// standard error.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  std::string output;  // standard output
  std::string errors;  // standard error
  int status;          // exit status, or -1 when it did not exit
};

ProgramRun run_program(const std::string& path,
                       const std::vector<std::string>& args);

// Runs SCRIPT with /bin/sh in FOLDER.
ProgramRun run_shell(const std::string& folder, const std::string& script);
