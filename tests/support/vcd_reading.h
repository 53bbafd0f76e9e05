// What a VCD text holds, read token by token. Every fault of its syntax is
// a test failure: a text empty or cut mid-line, a time that does not move
// on, a value before the first time or of an undeclared variable, a scope
// left open, a variable wider than one bit, a $end that closes no $dumpvars, a
// time line inside one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct Change {
  int64_t time;
  char value;
  bool operator==(const Change&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Change& change);

using Changes = std::vector<Change>;
// The changes of each variable, by its path: "flipflop_tb.uut.q".
using Waveforms = std::map<std::string, Changes>;

struct Vcd {
  std::map<std::string, std::string> header;  // "$date" to its words
  std::vector<std::string> scopes;            // paths, in order
  std::vector<std::string> variables;         // paths, in order
  std::map<std::string, std::string> ids;     // path to identifier code
  Waveforms changes;                          // by path
  int64_t end_time = -1;                      // of the last time line

  // The timescale without its spaces: "1fs".
  std::string timescale() const;
  // How many distinct identifier codes the variables use.
  size_t identifiers() const;
};

Vcd read_vcd(const std::string& text);
