// Runs a program to its end and keeps what it wrote to standard output.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  std::string output;  // standard output
  int status;          // exit status, or -1 when it did not exit
};

ProgramRun run_program(const std::string& path,
                       const std::vector<std::string>& args);
