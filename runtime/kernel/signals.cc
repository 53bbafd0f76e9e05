/*
 * Creates signals, gives them their initial values and recomputes them at each update. Both
 * prepare_signals and update_signal go through resolve, which differs only in what it reads from a
 * driver: its stored initial value or its live slot. Drivers must be in place before
 * prepare_signals, since it decides from their count whether a resolver stays.
 */
#include "signals.h"

#include <cstdlib>
#include <iterator>

#include "exit_path.h"
#include "sim_rti.h"

namespace sim {

// signal_mode casts the record's bits straight to SignalMode, so the two numberings must agree.
static_assert(MODE_SIGNAL == sim_rti_signal_mode_none &&
              MODE_LINKAGE == sim_rti_signal_mode_linkage &&
              MODE_BUFFER == sim_rti_signal_mode_buffer &&
              MODE_OUT == sim_rti_signal_mode_out &&
              MODE_INOUT == sim_rti_signal_mode_inout &&
              MODE_IN == sim_rti_signal_mode_in);
static_assert(MODE_IN <= sim_rti_signal_mode_mask);

namespace {

// Directions by mode; a plain signal has none.
constexpr const char* direction_names[] = {nullptr, "linkage", "buffer",
                                           "out",   "inout",   "in"};
static_assert(std::size(direction_names) == signal_mode_count);

constinit Vec<Signal*> all_signals;

// Values of the drivers of a resolved signal, handed to its resolver.
constinit Vec<uint8_t> source_values;

// The signal's new driving value, each driver's value read by READ.
template <class Read>
uint8_t resolve(Signal* s, Read read) {
  // Without a resolver only the first driver counts, so the caller must ensure there is one. A
  // resolver leaves its result in pub.driving_value, from where it is returned.
  if (!s->resolver) return read(s->drivers[0]);
  source_values.clear();
  for (const Driver& d : s->drivers) source_values.push(read(d));
  s->resolver(s->resolver_data, &s->pub, source_values.items,
              source_values.count);
  return s->pub.driving_value.e8;
}

}  // namespace

SignalMode signal_mode(uint8_t mode_byte) {
  return SignalMode(mode_byte & sim_rti_signal_mode_mask);
}

const char* direction_name(SignalMode mode) {
  return mode < std::size(direction_names) ? direction_names[mode] : nullptr;
}

const Vec<Signal*>& signals() { return all_signals; }

void prepare_signals() {
  for (Signal* s : all_signals) {
    if (s->drivers.count <= 1) s->resolver = nullptr;
    // An undriven signal keeps the value its byte held at creation.
    if (s->drivers.empty()) continue;
    uint8_t v = resolve(s, [](const Driver& d) { return d.initial; });
    s->pub.driving_value.e8 = v;
    s->pub.last_value.e8 = v;
    *s->pub.value_ptr = v;
  }
}

// Every update marks the signal active, but only a different value makes an event. With value 2
// and a slot holding 3, last_value becomes 2, the value 3, and the result is true; with the slot
// at 2, only the activity is recorded. The old value must be saved before it is overwritten.
bool update_signal(Signal* s, sim_time now) {
  uint8_t v = resolve(s, [](const Driver& d) { return *d.slot; });
  s->pub.driving_value.e8 = v;
  s->pub.active = 1;
  s->pub.last_active = now;
  if (v == *s->pub.value_ptr) return false;
  s->pub.last_value.e8 = *s->pub.value_ptr;
  *s->pub.value_ptr = v;
  s->pub.event = 1;
  s->pub.last_event = now;
  return true;
}

Signal* create_signal(uint8_t* value, sim_resolver resolver, void* data,
                      uint8_t mode_byte, bool has_active) {
  auto* s = static_cast<Signal*>(std::calloc(1, sizeof(Signal)));
  if (!s) fail_out_of_memory(sizeof(Signal));
  s->pub.value_ptr = value;
  s->pub.driving_value.e8 = *value;
  s->pub.last_value.e8 = *value;
  s->pub.mode = signal_mode(mode_byte);
  // The division shifts the kind bits down, so that kinds count from 0.
  s->pub.kind =
      (mode_byte & sim_rti_signal_kind_mask) / sim_rti_signal_kind_offset;
  s->pub.has_active = has_active;
  s->resolver = resolver;
  s->resolver_data = data;
  s->index = all_signals.count;
  all_signals.push(s);
  return s;
}

}  // namespace sim
