// --vcd=FILE and --vcdgz=FILE: the waveforms as a Value Change Dump, plain
// and gzip-compressed; both may be written in one run.
#include "kernel.h"
#include "modules.h"
#include "observers.h"
#include "options.h"
#include "signals.h"
#include "vcd_writer.h"

namespace sim {

namespace {

struct Dump {
  const char* Options::*path;  // the option naming its file
  bool gzip;
  VcdWriter writer;
};

constinit Dump dumps[] = {
    {&Options::vcd_file, false, {}},
    {&Options::vcdgz_file, true, {}},
};

constinit bool header_written = false;
constinit bool initial_values_written = false;

template <class Action>
void for_each_open(Action action) {
  for (Dump& d : dumps)
    if (d.writer.is_open()) action(d.writer);
}

void write_initial_values() {
  initial_values_written = true;
  for_each_open([](VcdWriter& w) { w.write_initial_values(wave_layout()); });
}

void after_update(Signal* s, bool changed) {
  if (!changed || s->wave_code == 0) return;
  for_each_open([s](VcdWriter& w) {
    w.write_change(current_time(), s->wave_code, *s->pub.value_ptr);
  });
}

void init() {
  for (Dump& d : dumps)
    if (options.*d.path) d.writer.open(options.*d.path, d.gzip);
}

void start() {
  for_each_open([](VcdWriter& w) {
    w.write_header(wave_layout());
    header_written = true;
  });
  if (!header_written) return;
  observe_initial_values(write_initial_values);
  observe_signal_updates(after_update);
}

// A run that ends before elaboration leaves no file behind.
void finish() {
  if (header_written && !initial_values_written) write_initial_values();
  if (header_written)
    for_each_open([](VcdWriter& w) { w.close(); });
  else
    for_each_open([](VcdWriter& w) { w.discard(); });
}

}  // namespace

const Module vcd_module = {init, start, finish};

}  // namespace sim
