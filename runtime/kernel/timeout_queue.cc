#include "timeout_queue.h"

#include <algorithm>

namespace sim {

namespace {

// The heap's comparison: the later timeout is the lesser.
bool later(const Timeout& a, const Timeout& b) {
  return a.time != b.time ? a.time > b.time : a.order > b.order;
}

}  // namespace

void TimeoutQueue::push(sim_time time, Process* process) {
  heap_.push({time, next_order_++, process});
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void TimeoutQueue::pop() {
  std::pop_heap(heap_.begin(), heap_.end(), later);
  heap_.pop_back();
}

}  // namespace sim
