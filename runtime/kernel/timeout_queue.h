// Pending timeouts of waiting processes, in a binary heap keyed by
// (time, order of the wait), so that processes whose timeouts fall at the
// same time resume in the order in which they waited.
#pragma once

#include <cstdint>

#include "sim_types.h"
#include "vec.h"

namespace sim {

struct Process;

struct Timeout {
  sim_time time;
  uint64_t order;
  Process* process;
};

class TimeoutQueue {
 public:
  void push(sim_time time, Process* process);
  bool empty() const { return heap_.empty(); }
  const Timeout& top() const { return heap_[0]; }
  void pop();

 private:
  Vec<Timeout> heap_;
  uint64_t next_order_ = 0;
};

}  // namespace sim
