/*
 * Turns command line arguments into fields of the global options through a table of names and
 * handlers. decode_options takes the arguments in order; decode_one splits each at its first
 * equals sign, looks up the name, checks that a value is present exactly when the option wants
 * one, and calls the handler. A repeated option overwrites the earlier value, and decoding ends at
 * the first error or at --help.
 */
#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "messages.h"
#include "time_units.h"

namespace sim {

constinit Options options;

namespace {

struct Keyword {
  const char* name;
  int value;
};

// "none" lies one above failure, so no severity in this table reaches it.
constexpr Keyword severity_levels[] = {
    {"note", SIM_SEVERITY_NOTE},       {"warning", SIM_SEVERITY_WARNING},
    {"error", SIM_SEVERITY_ERROR},     {"failure", SIM_SEVERITY_FAILURE},
    {"none", SIM_SEVERITY_FAILURE + 1},
};

constexpr Keyword activity_levels[] = {
    {"min", int(Activity::min)},
    {"all", int(Activity::all)},
    {"none", int(Activity::none)},
};

// On a miss VALUE is left untouched, so a bad level does not disturb the option's present setting.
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

// Each handler reads the option's value (null when none was given) and
// returns false when it is bad.
bool stop_time(const char* v) { return parse_time(v, &options.stop_time); }

// Accepts 1 to UINT32_MAX in decimal digits only. The first character is tested because strtoul
// would also take leading blanks and a sign, and the end pointer rejects trailing text: "50x"
// stops at the x and fails.
bool stop_delta(const char* v) {
  char* end;
  if (*v < '0' || *v > '9') return false;
  unsigned long n = std::strtoul(v, &end, 10);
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

// The assignment's own value, true, is the handler's result, so a switch without a value cannot
// fail.
bool expect_failure(const char*) { return options.expect_failure = true; }
bool no_run(const char*) { return options.no_run = true; }
// Declared ahead because the table holds its address while its body walks the table.
bool help(const char*);

struct Option {
  const char* name;
  const char* argument;  // null for an option without a value
  bool (*handle)(const char* value);
  const char* meaning;
};

constexpr Option option_table[] = {
    {"--stop-time", "TIME", stop_time,
     "stop the simulation at TIME (e.g. 150ns; fs ps ns us ms sec min hr)"},
    {"--stop-delta", "N", stop_delta,
     "stop after N delta cycles at one time (default 5000)"},
    {"--assert-level", "LEVEL", assert_level,
     "stop at an assertion of LEVEL or above: note warning error failure "
     "none (default failure)"},
    {"--activity", "LEVEL", activity,
     "signals that watch every transaction: all min none (default min)"},
    {"--expect-failure", nullptr, expect_failure,
     "succeed only if the simulation fails"},
    {"--no-run", nullptr, no_run, "elaborate, but do not simulate"},
    {"--help", nullptr, help, "show this help and exit"},
};

// Lets decode_options tell a help request from other options, as handlers report only good or bad.
bool help_requested = false;

bool help(const char*) {
  print_line("Usage: %s [OPTION]...", program_name());
  print_line("Simulates the design. Options:");
  for (const Option& o : option_table) {
    char head[40];
    std::snprintf(head, sizeof head, "%s%s%s", o.name, o.argument ? "=" : "",
                  o.argument ? o.argument : "");
    print_line("  %-24s %s", head, o.meaning);
  }
  return help_requested = true;
}

// Compares lengths first, since ARG may go on with "=value" and a mere prefix must not match:
// "--stop" finds nothing, "--stop-time=5ns" is compared over 11 characters.
const Option* find_option(const char* arg, size_t name_length) {
  for (const Option& o : option_table) {
    if (std::strlen(o.name) == name_length &&
        std::strncmp(o.name, arg, name_length) == 0)
      return &o;
  }
  return nullptr;
}

bool decode_one(const char* arg) {
  const char* equal = std::strchr(arg, '=');
  size_t name_length = equal ? size_t(equal - arg) : std::strlen(arg);
  const Option* o = find_option(arg, name_length);
  if (!o) {
    error("unknown option '%s', see --help", arg);
    return false;
  }
  if (o->argument && !equal) {
    error("option %s needs a value: %s=%s", o->name, o->name, o->argument);
    return false;
  }
  if (!o->argument && equal) {
    error("option %s takes no value", o->name);
    return false;
  }
  // Only handlers that take a value can return false, so EQUAL is not null in the message below.
  if (!o->handle(equal ? equal + 1 : nullptr)) {
    error("bad value '%s' for option %s", equal + 1, o->name);
    return false;
  }
  return true;
}

}  // namespace

Decoded decode_options(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!decode_one(argv[i])) return Decoded::stop_error;
    if (help_requested) return Decoded::stop_ok;
  }
  return Decoded::run;
}

}  // namespace sim
