// A write to a pipe or FIFO whose reader has left, or past the file-size
// limit, would end the program by SIGPIPE or SIGXFSZ before its files are
// complete. With both ignored, the write fails with EPIPE or EFBIG and is
// reported as any failed write.
#pragma once

namespace sim {

// At start-up, before anything is written.
void ignore_write_signals();

}  // namespace sim
