// --vcd=FILE, --vcdgz=FILE and --fst=FILE: every waveform file of a run,
// each driven through the same lifecycle. Files are opened before
// elaboration, so that a bad one stops the run first; a run that ends
// before the layout is known leaves none of them behind, and a run that
// ends inside a writer's call (an allocation that fails) does not leave
// that writer's file half-written.
#include "waves.h"

#include "exit_path.h"
#include "fst_output.h"
#include "kernel.h"
#include "messages.h"
#include "observers.h"
#include "options.h"
#include "signals.h"
#include "text.h"
#include "vcd_writer.h"
#include "wave_targets.h"

namespace sim {

namespace {

struct Output {
  WaveFormat format;
  WaveWriter* writer;
  bool begun = false;
  bool fifo = false;     // opened last
  bool writing = false;  // inside a call of the writer
};

constinit VcdWriter vcd{false};
constinit VcdWriter vcdgz{true};
constinit FstOutput fst;

constinit Output outputs[] = {
    {wave_vcd, &vcd},
    {wave_vcdgz, &vcdgz},
    {wave_fst, &fst},
};

// The file that the output's option names, null when it was not given.
const char* path_of(const Output& o) {
  return options.*wave_targets[o.format].path;
}

// Built once the run got through elaboration, null before.
constinit const WaveLayout* layout = nullptr;

template <class Action>
void for_each_open(Action action) {
  for (Output& o : outputs)
    if (o.writer->file().is_open()) action(o);
}

bool any_open() {
  for (Output& o : outputs)
    if (o.writer->file().is_open()) return true;
  return false;
}

// Calls ACTION on the writer of O. A run that ends inside the call leaves
// the writer in no state to go on from: the file is then abandoned.
template <class Action>
void write(Output& o, Action action) {
  o.writing = true;
  action(*o.writer);
  o.writing = false;
}

void begin(Output& o) {
  o.begun = true;
  write(o, [](WaveWriter& w) { w.begin(*layout); });
}

void write_initial_values() { for_each_open(begin); }

void after_update(Signal* s, bool changed) {
  uint32_t code = layout->code_of(s);
  if (!changed || code == 0) return;
  for_each_open([s, code](Output& o) {
    write(o, [s, code](WaveWriter& w) {
      w.change(current_time(), code, *s->pub.value_ptr);
    });
  });
}

// Closes the file without completing it; removed when this run made it.
void abandon(void* data) {
  static_cast<Output*>(data)->writer->file().discard();
}

// At the program's end. A file that failed is closed already; a run that
// ended before it began (--no-run) shows the values of elaboration.
void end(void* data) {
  Output& o = *static_cast<Output*>(data);
  if (!o.writer->file().is_open()) return;
  if (!layout || o.writing) return abandon(data);
  if (!o.begun) begin(o);
  write(o, [](WaveWriter& w) { w.end(current_time()); });
}

// Two outputs on one file, under any two names, would overwrite each other.
void check_apart(const Output& o) {
  for (const Output& earlier : outputs) {
    if (&earlier == &o) return;
    if (!earlier.writer->file().same_file(o.writer->file())) continue;
    error("options %s and %s name the same file %s",
          wave_targets[earlier.format].option, wave_targets[o.format].option,
          Escaped(earlier.writer->file().path()).c_str());
    exit_after_error();
  }
}

// A FIFO's open waits for its reader: it is opened once every other file
// is open and no two outputs share a file, so that a reader never sees a
// run that is then refused.
void init() {
  for (Output& o : outputs) {
    if (!path_of(o)) continue;
    add_exit_hook(end, &o, abandon);
    o.fifo = o.writer->file().look(path_of(o));
  }
  for (Output& o : outputs)
    if (path_of(o) && !o.fifo) o.writer->open(path_of(o));
  for (const Output& o : outputs) check_apart(o);
  for (Output& o : outputs)
    if (o.fifo) o.writer->open(path_of(o));
}

void start() {
  if (!any_open()) return;
  layout = &wave_layout();
  observe_initial_values(write_initial_values);
  observe_signal_updates(after_update);
}

}  // namespace

const Module waves_module = {init, start};

}  // namespace sim
