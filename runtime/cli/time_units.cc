#include "time_units.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace sim {

namespace {

struct TimeUnit {
  const char* name;
  int power;  // of ten, in seconds
};

// From the finest to the coarsest; min and hr are read but never written.
constexpr TimeUnit units[] = {
    {"fs", -15}, {"ps", -12}, {"ns", -9}, {"us", -6},
    {"ms", -3},  {"sec", 0},  {"min", 0}, {"hr", 0},
};
constexpr int shown_units = 6;  // fs to sec
constexpr int64_t unit_scale[] = {1, 1, 1, 1, 1, 1, 60, 3600};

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
  return power_of_ten(shift) * unit_scale[u];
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
  for (int u = 0; u < int(sizeof units / sizeof units[0]); ++u) {
    if (std::strcmp(p, units[u].name) != 0) continue;
    int64_t scale = unit_in_resolution(u);
    if (scale == 0) return value == 0 && (*result = 0, true);
    return !__builtin_mul_overflow(value, scale, result);
  }
  return false;
}

void format_time(sim_time t, char* buffer, size_t size) {
  int u = resolution_unit;
  if (t != 0) {
    while (u + 1 < shown_units && t % unit_in_resolution(u + 1) == 0) ++u;
  }
  std::snprintf(buffer, size, "%" PRId64 "%s", t / unit_in_resolution(u),
                units[u].name);
}

const char* resolution_timescale() {
  constexpr const char* timescales[shown_units] = {"1 fs", "1 ps", "1 ns",
                                                   "1 us", "1 ms", "1 s"};
  return timescales[resolution_unit];
}

int resolution_power() { return units[resolution_unit].power; }

}  // namespace sim
