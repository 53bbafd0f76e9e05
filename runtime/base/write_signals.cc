/*
 * Sets both signals to be ignored for the whole process.
 */
#include "write_signals.h"

#include <csignal>

namespace sim {

void ignore_write_signals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace sim
