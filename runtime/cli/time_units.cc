#include "time_units.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace sim {

namespace {

struct TimeUnit {
  const char* name;
  int power;          // of ten, in seconds
  int64_t scale;      // how many of that power: 60 for min
  const char* shown;  // as a waveform timescale; null: read, never written
};

// From the finest to the coarsest.
constexpr TimeUnit units[] = {
    {"fs", -15, 1, "1 fs"},  {"ps", -12, 1, "1 ps"},   {"ns", -9, 1, "1 ns"},
    {"us", -6, 1, "1 us"},   {"ms", -3, 1, "1 ms"},    {"sec", 0, 1, "1 s"},
    {"min", 0, 60, nullptr}, {"hr", 0, 3600, nullptr},
};
// format_time stops at the last unit written.
static_assert(!units[std::size(units) - 1].shown);

struct Resolution {
  char flag;
  int unit;  // index into units
};
constexpr Resolution resolutions[] = {
    {'-', 0}, {'f', 0}, {'p', 1}, {'n', 2}, {'u', 3}, {'m', 4}, {'s', 5},
};

int resolution_unit = 0;

int64_t power_of_ten(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// How many resolution units make one unit U (0 when U is finer).
int64_t unit_in_resolution(int u) {
  int shift = units[u].power - units[resolution_unit].power;
  if (shift < 0) return 0;
  return power_of_ten(shift) * units[u].scale;
}

}  // namespace

bool set_resolution(char flag) {
  for (const Resolution& r : resolutions) {
    if (r.flag == flag) {
      resolution_unit = r.unit;
      return true;
    }
  }
  return false;
}

bool parse_time(const char* text, sim_time* result) {
  int64_t value = 0;
  const char* p = text;
  if (*p < '0' || *p > '9') return false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, *p - '0', &value))
      return false;
  }
  for (int u = 0; u < int(std::size(units)); ++u) {
    if (std::strcmp(p, units[u].name) != 0) continue;
    int64_t scale = unit_in_resolution(u);
    if (scale != 0) return !__builtin_mul_overflow(value, scale, result);
    // A unit finer than the resolution holds only zero exactly.
    if (value != 0) return false;
    *result = 0;
    return true;
  }
  return false;
}

void format_time(sim_time t, char* buffer, size_t size) {
  int u = resolution_unit;
  if (t != 0) {
    while (units[u + 1].shown && t % unit_in_resolution(u + 1) == 0) ++u;
  }
  std::snprintf(buffer, size, "%" PRId64 "%s", t / unit_in_resolution(u),
                units[u].name);
}

const char* resolution_timescale() { return units[resolution_unit].shown; }

int resolution_power() { return units[resolution_unit].power; }

}  // namespace sim
