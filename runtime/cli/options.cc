/*
 * Decodes the command line into the global options, driven by option_table. decode_one splits an
 * argument at its first '=', finds the row, checks whether a value may or must be there and calls
 * the row's handler, which stores the result or returns false. Handlers that answer a question
 * instead of configuring a run set stop_status, which decode_options looks at after each argument.
 * The help text is built from the same table.
 */
#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "messages.h"
#include "text.h"
#include "time_units.h"
#include "wave_targets.h"

namespace sim {

constinit Options options;

namespace {

struct Keyword {
  const char* name;
  int value;
};

constexpr Keyword severity_levels[] = {
    {"note", SIM_SEVERITY_NOTE},   {"warning", SIM_SEVERITY_WARNING},
    {"error", SIM_SEVERITY_ERROR}, {"failure", SIM_SEVERITY_FAILURE},
    {"none", assert_level_none},
};

constexpr Keyword activity_levels[] = {
    {"min", int(Activity::min)},
    {"all", int(Activity::all)},
    {"none", int(Activity::none)},
};

constexpr Keyword tree_depths[] = {
    {"inst", int(DispTree::inst)},
    {"proc", int(DispTree::proc)},
    {"port", int(DispTree::port)},
};

// The IEEE objects of this design make no assertions: the level is checked
// and has nothing to act on.
constexpr Keyword ieee_assert_modes[] = {
    {"enable", 0}, {"disable", 1}, {"disable-at-0", 2}};

// What --list-features names and --has-feature= looks for.
constexpr const char* features[] = {
    "disp-tree", "dump-rti", "trace-processes", "trace-signals",
    "stats",     "vcd",      "vcdgz",           "fst",
};

// Leaves *value untouched when the name is unknown, so assert_level can pass the option's own
// field and keep the earlier level on a bad value. The match is exact, including case.
template <size_t N>
bool find_keyword(const Keyword (&table)[N], const char* name, int* value) {
  for (const Keyword& k : table) {
    if (std::strcmp(k.name, name) == 0) {
      *value = k.value;
      return true;
    }
  }
  return false;
}

// After an option that ends decoding, the program's exit status.
int stop_status = -1;

// Each handler reads the option's value, the option's implied one when none
// was given, and returns false when it is bad.
bool stop_time(const char* v) { return parse_time(v, &options.stop_time); }

bool stop_delta(const char* v) {
  char* end;
  // strtoull would accept leading blanks and a sign, and turn "-1" into a huge number, so the
  // first character must be a digit.
  if (*v < '0' || *v > '9') return false;
  unsigned long long n = std::strtoull(v, &end, 10);
  // Refuses trailing text such as "5k", and zero. A number too large for strtoull comes back as
  // ULLONG_MAX and fails the range test as well, so what passes is 1 to 4294967295.
  if (*end || n == 0 || n > UINT32_MAX) return false;
  options.stop_delta = uint32_t(n);
  return true;
}

bool assert_level(const char* v) {
  return find_keyword(severity_levels, v, &options.assert_level);
}

bool activity(const char* v) {
  int level;
  if (!find_keyword(activity_levels, v, &level)) return false;
  options.activity = Activity(level);
  return true;
}

bool ieee_asserts(const char* v) {
  int mode;
  return find_keyword(ieee_assert_modes, v, &mode);
}

bool disp_tree(const char* v) {
  int depth;
  if (!find_keyword(tree_depths, v, &depth)) return false;
  options.disp_tree = DispTree(depth);
  return true;
}

template <WaveFormat format>
bool wave_file(const char* v) {
  // The path is stored before the test for an empty one; a false result ends decoding, so no run
  // starts with it.
  options.*wave_targets[format].path = v;
  return *v != '\0';
}

// Returns true so that the handlers of plain flags can pass its result on.
bool set_flag(bool* flag) {
  *flag = true;
  return true;
}
bool expect_failure(const char*) { return set_flag(&options.expect_failure); }
bool no_run(const char*) { return set_flag(&options.no_run); }
bool dump_rti(const char*) { return set_flag(&options.dump_rti); }
bool trace_processes(const char*) { return set_flag(&options.trace_processes); }
bool trace_signals(const char*) { return set_flag(&options.trace_signals); }
bool stats(const char*) { return set_flag(&options.stats); }

bool list_features(const char*) {
  for (const char* f : features) print_line("%s", f);
  stop_status = 0;
  return true;
}

bool has_feature(const char* v) {
  if (!*v) return false;
  // Status 1 stands until a feature matches. An unknown name is thus a valid question with the
  // answer no, while an empty name is a bad value.
  stop_status = 1;
  for (const char* f : features)
    if (std::strcmp(f, v) == 0) stop_status = 0;
  return true;
}

// Declared ahead because option_table points to help and help walks option_table.
bool help(const char*);

enum class Value : uint8_t { none, required, optional };

// A row with unsupported set has neither handler nor meaning, so both decode_one and help must
// test unsupported before using them.
struct Option {
  const char* name;
  Value value;
  const char* argument;  // how the help text names the value
  bool (*handle)(const char* value);
  const char* meaning;
  const char* unsupported;   // why the runtime refuses it, or null
  const char* implied = "";  // the value of the option given without one
};

// A new row is enough for an option to be decoded and listed in the help. The -g form is absent
// because its name and value are joined, so it is decoded and described apart.
constexpr Option option_table[] = {
    {"--stop-time", Value::required, "TIME", stop_time,
     "stop the simulation at TIME (e.g. 150ns; fs ps ns us ms sec min hr)",
     nullptr},
    {"--stop-delta", Value::required, "N", stop_delta,
     "stop after N delta cycles at one time (default 5000)", nullptr},
    {"--assert-level", Value::required, "LEVEL", assert_level,
     "stop at an assertion of LEVEL or above: note warning error failure "
     "none (default failure)",
     nullptr},
    {"--ieee-asserts", Value::required, "MODE", ieee_asserts,
     "assertions of the IEEE packages: enable disable disable-at-0 (they "
     "make none here)",
     nullptr},
    {"--activity", Value::required, "LEVEL", activity,
     "signals that watch every transaction: all min none (default min)",
     nullptr},
    {"--expect-failure", Value::none, nullptr, expect_failure,
     "succeed only if the simulation fails", nullptr},
    {"--no-run", Value::none, nullptr, no_run,
     "elaborate and show the displays, but do not simulate", nullptr},
    {"--disp-tree", Value::optional, "KIND", disp_tree,
     "show the hierarchy before the simulation, down to KIND: inst proc "
     "port (default port)",
     nullptr, "port"},
    {"--dump-rti", Value::none, nullptr, dump_rti,
     "show every run-time information record before the simulation", nullptr},
    {"--trace-processes", Value::none, nullptr, trace_processes,
     "show each process call", nullptr},
    {"--trace-signals", Value::none, nullptr, trace_signals,
     "show each signal update", nullptr},
    {"--stats", Value::none, nullptr, stats,
     "show the run's statistics at its end", nullptr},
    {wave_targets[wave_vcd].option, Value::required, "FILE",
     wave_file<wave_vcd>,
     "write the waveforms to FILE in VCD (- for standard output)", nullptr},
    {wave_targets[wave_vcdgz].option, Value::required, "FILE",
     wave_file<wave_vcdgz>,
     "write the waveforms to FILE in gzip-compressed VCD", nullptr},
    {wave_targets[wave_fst].option, Value::required, "FILE",
     wave_file<wave_fst>, "write the waveforms to FILE in FST", nullptr},
    {"--wave", Value::required, "FILE", nullptr, nullptr,
     "nothing here reads the runtime's own waveform format"},
    {"--vpi", Value::required, "MODULE", nullptr, nullptr,
     "VPI modules cannot be loaded"},
    {"--sdf", Value::required, "FILE", nullptr, nullptr,
     "the design has no generics to annotate"},
    {"--list-features", Value::none, nullptr, list_features,
     "list the runtime's features and exit", nullptr},
    {"--has-feature", Value::required, "NAME", has_feature,
     "exit with 0 if the runtime has feature NAME, else with 1", nullptr},
    {"--help", Value::none, nullptr, help, "show this help and exit", nullptr},
};

bool help(const char*) {
  print_line("Usage: %s [OPTION]...", program_name());
  print_line("Simulates the design. Options:");
  print_line("  %-24s %s", "-gNAME=VALUE",
             "override the top entity's generic NAME");
  for (const Option& o : option_table) {
    char head[40];
    // An optional value is shown in brackets, as in --disp-tree[=KIND], a required one as in
    // --stop-delta=N.
    const char* open = o.value == Value::optional ? "[=" : "=";
    const char* close = o.value == Value::optional ? "]" : "";
    if (o.argument)
      std::snprintf(head, sizeof head, "%s%s%s%s", o.name, open, o.argument,
                    close);
    else
      std::snprintf(head, sizeof head, "%s", o.name);
    if (o.unsupported)
      print_line("  %-24s not supported: %s", head, o.unsupported);
    else
      print_line("  %-24s %s", head, o.meaning);
  }
  stop_status = 0;
  return true;
}

const Option* find_option(const char* arg, size_t name_length) {
  for (const Option& o : option_table) {
    // ARG may go on with "=VALUE", so the lengths are compared first; without that, "--stop" would
    // match the start of "--stop-time".
    if (std::strlen(o.name) == name_length &&
        std::strncmp(o.name, arg, name_length) == 0)
      return &o;
  }
  return nullptr;
}

// -gNAME=VALUE, kept for the check of the top's generics.
bool decode_generic(const char* arg) {
  const char* generic = arg + 2;
  const char* equal = std::strchr(generic, '=');
  // Refuses "-gN" and "-g=5"; an empty value, as in "-gN=", is accepted.
  if (!equal || equal == generic) {
    error("option %s needs the form -gNAME=VALUE", Escaped(arg).c_str());
    return false;
  }
  options.generics.push(generic);
  return true;
}

bool decode_one(const char* arg) {
  // Tested before the table, so an argument that begins with -g is never looked up there.
  if (std::strncmp(arg, "-g", 2) == 0) return decode_generic(arg);
  const char* equal = std::strchr(arg, '=');
  // For "--stop-time=150ns" the name is the 11 characters before '='. Only the first '=' splits,
  // so a file name may contain others.
  size_t name_length = equal ? size_t(equal - arg) : std::strlen(arg);
  const Option* o = find_option(arg, name_length);
  if (!o) {
    error("unknown option '%s', see --help", Escaped(arg).c_str());
    return false;
  }
  if (o->unsupported) {
    error("option %s is not supported: %s", o->name, o->unsupported);
    return false;
  }
  if (o->value == Value::required && !equal) {
    error("option %s needs a value: %s=%s", o->name, o->name, o->argument);
    return false;
  }
  // "--stats=" is refused too: the sign alone counts as a value given.
  if (o->value == Value::none && equal) {
    error("option %s takes no value", o->name);
    return false;
  }
  // "--disp-tree" alone gets its implied "port", whereas "--disp-tree=" passes an empty string,
  // which matches no keyword and is reported as bad.
  const char* value = equal ? equal + 1 : o->implied;
  if (!o->handle(value)) {
    error("bad value '%s' for option %s", Escaped(value).c_str(), o->name);
    return false;
  }
  return true;
}

}  // namespace

// Takes the arguments in order, so a later option overrides an earlier one of the same name, and
// whatever follows --help or a bad option is not read. *status is written only when the result is
// Decoded::stop.
Decoded decode_options(int argc, char** argv, int* status) {
  for (int i = 1; i < argc; ++i) {
    if (!decode_one(argv[i])) {
      *status = 1;
      return Decoded::stop;
    }
    if (stop_status >= 0) {
      *status = stop_status;
      return Decoded::stop;
    }
  }
  // Comes after the loop, when the paths of all wave options are known, whatever their order.
  if (!wave_targets_allowed()) {
    *status = 1;
    return Decoded::stop;
  }
  return Decoded::run;
}

void reset_options() {
  // Vec has no destructor, so the list must be freed before the assignment below overwrites its
  // pointer.
  options.generics.reset();
  options = Options{};
  // Without this, a status left by an earlier --help would stop the next decoding after its first
  // argument.
  stop_status = -1;
}

}  // namespace sim
