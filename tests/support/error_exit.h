// A runtime error seen from a test in the runtime's own process: the code
// runs in a child process (a death test), with the runtime's messages, which
// it prints on standard output, sent to standard error, where the death
// test reads them.
#pragma once

#include <functional>
#include <string>

// Expects RUN to end the program with exit status 1 after messages that the
// regular expression PATTERN matches.
void expect_error_exit(const std::function<void()>& run,
                       const std::string& pattern);
