// Reading and writing of time values at each resolution of the design's flag
// string.
#include "time_units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

// The largest counts in the unit tables are this divided by one unit, rounded down.
constexpr sim_time max_time = INT64_MAX;

// A unit as read at one resolution: how many resolution units one of it
// makes (0 when it is finer than the resolution, where only a count of 0
// reads) and the largest count of it that fits in a time.
struct UnitCase {
  const char* unit;
  sim_time one;
  sim_time largest;
};

// A time and the text it is written as.
struct Written {
  sim_time time;
  const char* text;
};

// One test parameter: a flag, what it must report, and the tables that hold under it. The spans
// only point at the arrays below, which have static storage and so outlive the tests.
struct Resolution {
  char flag;
  const char* timescale;
  // The resolution as a power of ten of a second: -15 for fs.
  int power;
  std::span<const UnitCase> units;  // fs to hr
  std::span<const Written> written;
};

// gtest finds this by argument lookup and uses it to show the parameter, instead of its raw bytes.
void PrintTo(const Resolution& r, std::ostream* os) {
  *os << "flag '" << r.flag << "'";
}

// 9223372036854775807 / 60000000000000000 is 153.7, so 153 min fit and 154 do not.
constexpr UnitCase fs_units[] = {
    {"fs", 1, 9223372036854775807},  {"ps", 1000, 9223372036854775},
    {"ns", 1000000, 9223372036854},  {"us", 1000000000, 9223372036},
    {"ms", 1000000000000, 9223372},  {"sec", 1000000000000000, 9223},
    {"min", 60000000000000000, 153}, {"hr", 3600000000000000000, 2},
};
// 1001000 fs is no whole number of ns, so it stays 1001ps.
constexpr Written fs_written[] = {
    {0, "0fs"},
    {1, "1fs"},
    {999, "999fs"},
    {1000, "1ps"},
    {1001000, "1001ps"},
    {1000000, "1ns"},
    {1000000000, "1us"},
    {1000000000000, "1ms"},
    {1000000000000000, "1sec"},
    {60000000000000000, "60sec"},
    {3600000000000000000, "3600sec"},
    {9223000000000000000, "9223sec"},
    {max_time, "9223372036854775807fs"},
};

constexpr UnitCase ps_units[] = {
    {"fs", 0, 0},
    {"ps", 1, 9223372036854775807},
    {"ns", 1000, 9223372036854775},
    {"us", 1000000, 9223372036854},
    {"ms", 1000000000, 9223372036},
    {"sec", 1000000000000, 9223372},
    {"min", 60000000000000, 153722},
    {"hr", 3600000000000000, 2562},
};
// The same number 1000 that made 1ps at fs makes 1ns here, and 0 takes the resolution's own unit.
constexpr Written ps_written[] = {
    {0, "0ps"},
    {1, "1ps"},
    {1001, "1001ps"},
    {1000, "1ns"},
    {1000000, "1us"},
    {1000000000, "1ms"},
    {1000000000000, "1sec"},
    {60000000000000, "60sec"},
    {3600000000000000, "3600sec"},
    {9223372000000000000, "9223372sec"},
    {max_time, "9223372036854775807ps"},
};

constexpr UnitCase ns_units[] = {
    {"fs", 0, 0},
    {"ps", 0, 0},
    {"ns", 1, 9223372036854775807},
    {"us", 1000, 9223372036854775},
    {"ms", 1000000, 9223372036854},
    {"sec", 1000000000, 9223372036},
    {"min", 60000000000, 153722867},
    {"hr", 3600000000000, 2562047},
};
// 9223372036000000000 is the last whole second that fits; max_time is no multiple of 1000 and
// stays in ns.
constexpr Written ns_written[] = {
    {0, "0ns"},
    {1, "1ns"},
    {1001, "1001ns"},
    {1000, "1us"},
    {1000000, "1ms"},
    {1000000000, "1sec"},
    {60000000000, "60sec"},
    {3600000000000, "3600sec"},
    {9223372036000000000, "9223372036sec"},
    {max_time, "9223372036854775807ns"},
};

constexpr UnitCase us_units[] = {
    {"fs", 0, 0},
    {"ps", 0, 0},
    {"ns", 0, 0},
    {"us", 1, 9223372036854775807},
    {"ms", 1000, 9223372036854775},
    {"sec", 1000000, 9223372036854},
    {"min", 60000000, 153722867280},
    {"hr", 3600000000, 2562047788},
};
// 1000000 us would also be 1000ms, but sec is larger and still exact.
constexpr Written us_written[] = {
    {0, "0us"},
    {1, "1us"},
    {1001, "1001us"},
    {1000, "1ms"},
    {1000000, "1sec"},
    {60000000, "60sec"},
    {3600000000, "3600sec"},
    {9223372036854000000, "9223372036854sec"},
    {max_time, "9223372036854775807us"},
};

constexpr UnitCase ms_units[] = {
    {"fs", 0, 0},
    {"ps", 0, 0},
    {"ns", 0, 0},
    {"us", 0, 0},
    {"ms", 1, 9223372036854775807},
    {"sec", 1000, 9223372036854775},
    {"min", 60000, 153722867280912},
    {"hr", 3600000, 2562047788015},
};
constexpr Written ms_written[] = {
    {0, "0ms"},
    {1, "1ms"},
    {1001, "1001ms"},
    {1000, "1sec"},
    {60000, "60sec"},
    {3600000, "3600sec"},
    {9223372036854775000, "9223372036854775sec"},
    {max_time, "9223372036854775807ms"},
};

// At the coarsest resolution, five units are too fine and only min and hr scale the count.
constexpr UnitCase sec_units[] = {
    {"fs", 0, 0},
    {"ps", 0, 0},
    {"ns", 0, 0},
    {"us", 0, 0},
    {"ms", 0, 0},
    {"sec", 1, 9223372036854775807},
    {"min", 60, 153722867280912930},
    {"hr", 3600, 2562047788015215},
};
// Nothing above sec is written, so the number itself never changes here: 1000 stays 1000sec.
constexpr Written sec_written[] = {
    {0, "0sec"},       {1, "1sec"},       {60, "60sec"},
    {1000, "1000sec"}, {3600, "3600sec"}, {max_time, "9223372036854775807sec"},
};

// '-' and 'f' share their tables because both must select fs.
const Resolution resolutions[] = {
    {'-', "1 fs", -15, fs_units, fs_written},
    {'f', "1 fs", -15, fs_units, fs_written},
    {'p', "1 ps", -12, ps_units, ps_written},
    {'n', "1 ns", -9, ns_units, ns_written},
    {'u', "1 us", -6, us_units, us_written},
    {'m', "1 ms", -3, ms_units, ms_written},
    {'s', "1 s", 0, sec_units, sec_written},
};

// Refused at every resolution.
constexpr const char* bad_texts[] = {
    "",
    "ns",
    "sec",
    "5",
    "-5ns",
    "+5ns",
    " 5ns",
    "5 ns",
    "5ns ",
    "5\tns",
    "5NS",
    "5Ns",
    "5s",
    "5m",
    "5h",
    "5n",
    "5se",
    "5nsx",
    "5hrs",
    "5mins",
    "5xs",
    "5.5ns",
    "5e3ns",
    "0x5ns",
    "5,0ns",
    "5_000ns",
    "ns5",
    "5ns5",
    "5fsfs",
    "18446744073709551616hr",
    "99999999999999999999sec",
};

// parse_time's result, or nothing when it refuses TEXT.
std::optional<sim_time> parse(const std::string& text) {
  sim_time t = -1;  // shows a success that wrote no result
  if (!sim::parse_time(text.c_str(), &t)) return std::nullopt;
  return t;
}

// 32 bytes are enough: the longest text expected here, 19 digits and "sec", takes 23 with its
// terminator.
std::string format(sim_time t) {
  char buffer[32];
  sim::format_time(t, buffer, sizeof buffer);
  return buffer;
}

class TimeUnits : public testing::TestWithParam<Resolution> {
 protected:
  // parse_time and format_time take no resolution, so it must be set before each test body. A
  // fatal failure here makes gtest skip the body, which would otherwise run at another test's
  // resolution.
  void SetUp() override { ASSERT_TRUE(sim::set_resolution(GetParam().flag)); }
};

TEST_P(TimeUnits, NamesTheResolution) {
  EXPECT_STREQ(sim::resolution_timescale(), GetParam().timescale);
  EXPECT_EQ(sim::resolution_power(), GetParam().power);
}

// One of each unit, its largest count, and the first count that overflows;
// a unit finer than the resolution reads only with a count of 0.
TEST_P(TimeUnits, ReadsEachUnitUpToTheLargestTime) {
  for (const UnitCase& u : GetParam().units) {
    SCOPED_TRACE(u.unit);
    std::string unit = u.unit;
    EXPECT_EQ(parse("0" + unit), 0);
    if (u.one == 0) {
      EXPECT_EQ(parse("1" + unit), std::nullopt);
      EXPECT_EQ(parse("1000" + unit), std::nullopt);
      continue;
    }
    EXPECT_EQ(parse("1" + unit), u.one);
    // The product cannot overflow, since largest was rounded down.
    EXPECT_EQ(parse(std::to_string(u.largest) + unit), u.largest * u.one);
    // Adds in uint64_t because largest can be INT64_MAX, where a signed sum would overflow; the
    // text is then 9223372036854775808.
    EXPECT_EQ(parse(std::to_string(uint64_t(u.largest) + 1) + unit),
              std::nullopt);
  }
}

// Leading zeros add nothing, however many digits they make.
TEST_P(TimeUnits, ReadsLeadingZeros) {
  // With up to 19 digits behind them, these make texts of up to 59 digits, so a reader that
  // refused by length alone would fail.
  const std::string zeros(40, '0');
  for (const UnitCase& u : GetParam().units) {
    if (u.one == 0) continue;
    EXPECT_EQ(parse(zeros + std::to_string(u.largest) + u.unit),
              u.largest * u.one)
        << u.unit;
  }
}

// The last two texts overflow in the count itself. 18446744073709551616 is 2^64: in wrapping
// 64-bit arithmetic it would become 0 and pass as 0hr.
TEST_P(TimeUnits, RefusesBadTexts) {
  for (const char* text : bad_texts)
    EXPECT_EQ(parse(text), std::nullopt) << '"' << text << '"';
}

// In the largest unit that shows the time exactly, from the resolution's up
// to sec; min and hr are never written.
TEST_P(TimeUnits, WritesTheLargestExactUnit) {
  for (const Written& w : GetParam().written) {
    EXPECT_EQ(format(w.time), w.text);
    EXPECT_EQ(parse(w.text), w.time) << w.text;
  }
}

// Covers times that the tables leave out, so it checks that writing and reading agree, not which
// unit is chosen.
TEST_P(TimeUnits, WrittenTimesReadBack) {
  std::vector<sim_time> times = {max_time, max_time - 1};
  for (sim_time m : {1, 7, 60, 999, 1001, 3600}) {
    for (sim_time t = m;; t *= 10) {
      times.push_back(t);
      // Leaves after storing t but before t *= 10 could overflow: 7 grows to 7000000000000000000,
      // which is above max_time / 10.
      if (t > max_time / 10) break;
    }
  }
  for (const UnitCase& u : GetParam().units) {
    // The last whole count of each unit; a unit too fine for the resolution adds 0.
    times.push_back(u.largest * u.one);
  }
  for (sim_time t : times) {
    std::string text = format(t);
    EXPECT_EQ(parse(text), t) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, TimeUnits, testing::ValuesIn(resolutions),
                         [](const auto& test) {
                           // A gtest parameter name may hold only letters, digits and underscores,
                           // so '-' needs a word.
                           char flag = test.param.flag;
                           return flag == '-' ? std::string("dash")
                                              : std::string(1, flag);
                         });

TEST(TimeResolution, RefusesOtherFlags) {
  // Printed as a number, since '\0' and ' ' would not show in a message.
  for (char flag : {'\0', ' ', '?', '0', 'F', 'P', 'S', 'h', 'x'})
    EXPECT_FALSE(sim::set_resolution(flag)) << int(flag);
}

}  // namespace
