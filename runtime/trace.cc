// --trace-processes and --trace-signals: a line for each process call and
// for each signal update, naming them by their path names.
#include <cstdio>

#include "hierarchy.h"
#include "kernel.h"
#include "messages.h"
#include "modules.h"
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
    char time[32];
    format_time(current_time(), time, sizeof time);
    std::snprintf(text, sizeof text, "@%s+%u", time, current_delta());
  }
};

const char* const* enum_literals(const sim_rti_head* type) {
  if (type && type->kind == SIM_RTIK_SUBTYPE_SCALAR)
    type = reinterpret_cast<const sim_rtin_subtype_scalar*>(type)->basetype;
  if (!type || type->kind != SIM_RTIK_TYPE_E8) return nullptr;
  return reinterpret_cast<const sim_rtin_type_enum*>(type)->names;
}

// Names each signal after the first declaration that holds it: a port
// shares the signal of its actual, declared above it.
class SignalNamer final : public HierarchyVisitor {
 public:
  void enter_instance(Context c, const sim_rtin_instance*, int) override {
    instance_.clear();
    append_instance_path(instance_, c.base);
  }
  void declaration(Context c, const sim_rtin_object* decl, int) override {
    Signal* s = signal_of(declared_signal(c, decl));
    if (s->path) return;
    Text path;
    path << instance_.c_str() << "." << decl->name;
    s->path = path.release();
    s->literals = enum_literals(decl->type);
  }

 private:
  Text instance_;
};

void trace_process(const Process* p) {
  print_line("%s: process %s", Now().text, p->path);
}

void trace_signal(Signal* s, bool) {
  uint8_t v = *s->pub.value_ptr;
  if (s->literals)
    print_line("%s: signal %s = %s", Now().text, s->path, s->literals[v]);
  else
    print_line("%s: signal %s = %u", Now().text, s->path, v);
}

void start() {
  if (options.trace_processes) {
    for (Process* p : processes()) p->path = process_path(p);
    observe_process_calls(trace_process);
  }
  if (!options.trace_signals) return;
  SignalNamer namer;
  walk_hierarchy(namer);
  for (Signal* s : signals())
    if (!s->path) s->path = "(unnamed signal)";
  observe_signal_updates(trace_signal);
}

}  // namespace

const Module trace_module = {nullptr, start};

}  // namespace sim
