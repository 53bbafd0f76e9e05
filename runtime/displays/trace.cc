// --trace-processes and --trace-signals: a line for each process call and
// for each signal update, naming them by their path names.
#include <cstdio>

#include "displays.h"
#include "hierarchy.h"
#include "ieee_types.h"
#include "kernel.h"
#include "messages.h"
#include "observers.h"
#include "options.h"
#include "path_names.h"
#include "processes.h"
#include "signals.h"
#include "time_units.h"

namespace sim {

namespace {

// "@110ns+1", the current time and delta cycle.
struct Now {
  char text[48];
  Now() {
    std::snprintf(text, sizeof text, "@%s+%u", TimeText(current_time()).text,
                  current_delta());
  }
};

// What the trace shows of each signal, by signal index, and the path of
// each process, by process index.
struct TracedSignal {
  const char* path;
  const sim_rtin_type_enum* type;  // the names of its values, or null
};
constinit Vec<TracedSignal> traced_signals;
constinit Vec<const char*> process_paths;

// Names each signal after the first declaration that holds it: a port
// shares the signal of its actual, declared above it.
class SignalNamer final : public HierarchyVisitor {
 public:
  void enter_instance(rti_context c, const sim_rtin_instance*, int) override {
    instance_.clear();
    append_instance_path(instance_, c.base);
  }
  void declaration(rti_context c, const sim_rtin_object* decl, int) override {
    TracedSignal& t =
        traced_signals[signal_of(declared_signal(c, decl))->index];
    if (t.path) return;
    Text path;
    path << instance_.c_str() << "." << rti_name(decl);
    t = {path.release(), enum_type(decl->type)};
  }

 private:
  Text instance_;
};

void trace_process(const Process* p) {
  print_line("%s: process %s", Now().text, process_paths[p->index]);
}

void trace_signal(Signal* s, bool) {
  const TracedSignal& t = traced_signals[s->index];
  uint8_t v = *s->pub.value_ptr;
  const char* literal = t.type ? literal_name(*t.type, v) : nullptr;
  if (literal)
    print_line("%s: signal %s = %s", Now().text, t.path, literal);
  else
    print_line("%s: signal %s = %u", Now().text, t.path, v);
}

void start() {
  if (options.trace_processes) {
    for (const Process* p : processes())
      process_paths.push(process_path(p->area, p->rti));
    observe_process_calls(trace_process);
  }
  if (!options.trace_signals) return;
  for (uint32_t i = 0; i < signals().count; ++i)
    traced_signals.push({nullptr, nullptr});
  SignalNamer namer;
  walk_hierarchy(namer);
  for (TracedSignal& t : traced_signals)
    if (!t.path) t.path = "(unnamed signal)";
  observe_signal_updates(trace_signal);
}

}  // namespace

const Module trace_module = {nullptr, start};

}  // namespace sim
