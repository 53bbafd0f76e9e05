// What the decoder makes of a command line, in-process: the fields that
// each accepted line sets in `options`, and where the lines that answer a
// question or hold an error stop. options_test.cc runs whole programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"
#include "time_units.h"

namespace {

using sim::Activity;
using sim::Decoded;
using sim::DispTree;
using sim::Options;

constexpr sim_time fs = 1, ps = 1000 * fs, ns = 1000 * ps, us = 1000 * ns,
                   ms = 1000 * us, sec = 1000 * ms;

struct Decoding {
  Decoded decoded;
  int status;  // set only when decoding stops
};

// Decodes ARGS after a program name, from the defaults.
Decoding decode(const std::vector<std::string>& args) {
  sim::reset_options();
  static std::vector<std::string> kept;  // `options` points into the words
  kept = {"flipflop_tb"};
  kept.insert(kept.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : kept) argv.push_back(w.data());
  argv.push_back(nullptr);
  int status = -1;
  Decoded decoded = sim::decode_options(int(kept.size()), argv.data(), &status);
  return {decoded, status};
}

std::string joined(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
  return line;
}

std::string text_of(const char* file) { return file ? file : "(none)"; }

void expect_options(const Options& want,
                    const std::vector<std::string>& generics) {
  const Options& got = sim::options;
  EXPECT_EQ(got.stop_time, want.stop_time);
  EXPECT_EQ(got.stop_delta, want.stop_delta);
  EXPECT_EQ(got.assert_level, want.assert_level);
  EXPECT_EQ(int(got.activity), int(want.activity));
  EXPECT_EQ(got.expect_failure, want.expect_failure);
  EXPECT_EQ(got.no_run, want.no_run);
  EXPECT_EQ(int(got.disp_tree), int(want.disp_tree));
  EXPECT_EQ(got.dump_rti, want.dump_rti);
  EXPECT_EQ(got.trace_processes, want.trace_processes);
  EXPECT_EQ(got.trace_signals, want.trace_signals);
  EXPECT_EQ(got.stats, want.stats);
  EXPECT_EQ(text_of(got.vcd_file), text_of(want.vcd_file));
  EXPECT_EQ(text_of(got.vcdgz_file), text_of(want.vcdgz_file));
  EXPECT_EQ(text_of(got.fst_file), text_of(want.fst_file));
  std::vector<std::string> got_generics(got.generics.begin(),
                                        got.generics.end());
  EXPECT_EQ(got_generics, generics);
}

// A line that runs, and how it changes the default options.
struct Accepted {
  std::vector<std::string> args;
  void (*sets)(Options&);
  std::vector<std::string> generics = {};
};

void nothing(Options&) {}

const Accepted accepted[] = {
    {{}, nothing},
    {{"--stop-time=1hr"}, [](Options& o) { o.stop_time = 3600 * sec; }},
    {{"--stop-time=2min"}, [](Options& o) { o.stop_time = 120 * sec; }},
    {{"--stop-time=3sec"}, [](Options& o) { o.stop_time = 3 * sec; }},
    {{"--stop-time=150ns"}, [](Options& o) { o.stop_time = 150 * ns; }},
    {{"--stop-time=0fs"}, [](Options& o) { o.stop_time = 0; }},
    {{"--stop-time=1ns", "--stop-time=7ps"},  // the last one counts
     [](Options& o) { o.stop_time = 7 * ps; }},
    {{"--stop-delta=1"}, [](Options& o) { o.stop_delta = 1; }},
    {{"--stop-delta=9"}, [](Options& o) { o.stop_delta = 9; }},
    {{"--stop-delta=010"}, [](Options& o) { o.stop_delta = 10; }},
    {{"--stop-delta=4294967295"},
     [](Options& o) { o.stop_delta = 4294967295u; }},
    {{"--assert-level=note"},
     [](Options& o) { o.assert_level = SIM_SEVERITY_NOTE; }},
    {{"--assert-level=warning"},
     [](Options& o) { o.assert_level = SIM_SEVERITY_WARNING; }},
    {{"--assert-level=error"},
     [](Options& o) { o.assert_level = SIM_SEVERITY_ERROR; }},
    {{"--assert-level=failure"},
     [](Options& o) { o.assert_level = SIM_SEVERITY_FAILURE; }},
    // No severity reaches "none".
    {{"--assert-level=none"},
     [](Options& o) { o.assert_level = sim::assert_level_none; }},
    {{"--activity=all"}, [](Options& o) { o.activity = Activity::all; }},
    {{"--activity=none"}, [](Options& o) { o.activity = Activity::none; }},
    {{"--activity=all", "--activity=min"}, nothing},
    // Checked, but with nothing to act on.
    {{"--ieee-asserts=enable"}, nothing},
    {{"--ieee-asserts=disable"}, nothing},
    {{"--ieee-asserts=disable-at-0"}, nothing},
    {{"--expect-failure"}, [](Options& o) { o.expect_failure = true; }},
    {{"--no-run"}, [](Options& o) { o.no_run = true; }},
    {{"--disp-tree"}, [](Options& o) { o.disp_tree = DispTree::port; }},
    {{"--disp-tree=inst"}, [](Options& o) { o.disp_tree = DispTree::inst; }},
    {{"--disp-tree=proc"}, [](Options& o) { o.disp_tree = DispTree::proc; }},
    {{"--disp-tree=port"}, [](Options& o) { o.disp_tree = DispTree::port; }},
    {{"--dump-rti"}, [](Options& o) { o.dump_rti = true; }},
    {{"--trace-processes"}, [](Options& o) { o.trace_processes = true; }},
    {{"--trace-signals"}, [](Options& o) { o.trace_signals = true; }},
    {{"--stats"}, [](Options& o) { o.stats = true; }},
    {{"--vcd=a.vcd"}, [](Options& o) { o.vcd_file = "a.vcd"; }},
    {{"--vcd=-"}, [](Options& o) { o.vcd_file = "-"; }},
    {{"--vcdgz=b.vcd.gz"}, [](Options& o) { o.vcdgz_file = "b.vcd.gz"; }},
    {{"--fst=c.fst"}, [](Options& o) { o.fst_file = "c.fst"; }},
    {{"--vcd=x=y"}, [](Options& o) { o.vcd_file = "x=y"; }},
    {{"-gWidth=4"}, nothing, {"Width=4"}},
    {{"-gw=", "-gdepth=a=b"}, nothing, {"w=", "depth=a=b"}},
    {{"--stop-time=5us", "--stop-delta=12", "--assert-level=warning",
      "--activity=none", "--expect-failure", "--no-run", "--disp-tree=inst",
      "--dump-rti", "--trace-processes", "--trace-signals", "--stats",
      "--vcd=1.vcd", "--vcdgz=2.vcd.gz", "--fst=3.fst", "-gn=1"},
     [](Options& o) {
       o.stop_time = 5 * us;
       o.stop_delta = 12;
       o.assert_level = SIM_SEVERITY_WARNING;
       o.activity = Activity::none;
       o.expect_failure = o.no_run = o.dump_rti = true;
       o.disp_tree = DispTree::inst;
       o.trace_processes = o.trace_signals = o.stats = true;
       o.vcd_file = "1.vcd";
       o.vcdgz_file = "2.vcd.gz";
       o.fst_file = "3.fst";
     },
     {"n=1"}},
};

// Each line decodes from the defaults, whatever the line before it set.
TEST(DecodeOptions, EachAcceptedLineSetsItsFields) {
  sim::set_resolution('-');
  for (const Accepted& a : accepted) {
    SCOPED_TRACE(joined(a.args));
    Decoding d = decode(a.args);
    EXPECT_EQ(d.decoded, Decoded::run);
    EXPECT_EQ(d.status, -1);
    Options want;
    a.sets(want);
    expect_options(want, a.generics);
  }
}

// A line that stops decoding: its exit status and, where it shows how far
// decoding went, the options it set before it stopped.
struct Stopping {
  std::vector<std::string> args;
  int status;
  void (*sets)(Options&) = nullptr;
};

const Stopping stopping[] = {
    {{"--help"}, 0},
    {{"--list-features"}, 0},
    {{"--has-feature=vcd"}, 0},
    {{"--has-feature=fst"}, 0},
    {{"--has-feature=wave"}, 1},
    {{"--has-feature=vc"}, 1},
    // The first answer ends decoding: nothing after it is read.
    {{"--stats", "--help", "--bogus"}, 0, [](Options& o) { o.stats = true; }},
    {{"--has-feature=wave", "--has-feature=vcd"}, 1},
    {{"--has-feature=vcd", "--has-feature=wave"}, 0},
    {{"--help", "--stop-time=1ns"}, 0, nothing},
    {{"--stop-time=1ns", "--bogus", "--help"},
     1,
     [](Options& o) { o.stop_time = ns; }},
    // Standard output is refused for FST once the whole line is read.
    {{"--fst=-"}, 1},
    {{"--fst=-", "--help"}, 0},
};

TEST(DecodeOptions, StoppingLinesGiveTheirStatus) {
  sim::set_resolution('-');
  for (const Stopping& s : stopping) {
    SCOPED_TRACE(joined(s.args));
    Decoding d = decode(s.args);
    EXPECT_EQ(d.decoded, Decoded::stop);
    EXPECT_EQ(d.status, s.status);
    if (!s.sets) continue;
    Options want;
    s.sets(want);
    expect_options(want, {});
  }
  // An answer does not outlive the reset: the next line runs.
  decode({"--help"});
  EXPECT_EQ(decode({"--stats"}).decoded, Decoded::run);
}

}  // namespace
