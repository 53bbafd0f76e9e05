/*
 * Reads a VCD text into a Vcd in one pass over its whitespace-separated tokens. The declarations
 * come first and build the paths and the map from identifier code to paths; the values are then
 * looked up in that map. Both steps take tokens from one stream, so their order is fixed. A fault
 * such as a value of an undeclared variable is recorded as a test failure and reading goes on.
 */
#include "vcd_reading.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

std::ostream& operator<<(std::ostream& out, const Change& change) {
  return out << change.value << "@" << change.time;
}

std::string Vcd::timescale() const {
  std::string text;
  auto found = header.find("$timescale");
  if (found != header.end())
    for (char c : found->second)
      if (c != ' ') text += c;
  return text;
}

size_t Vcd::identifiers() const {
  std::set<std::string> codes;
  // Variables that share a code count once.
  for (const auto& [path, id] : ids) codes.insert(id);
  return codes.size();
}

namespace {

class VcdReader {
 public:
  explicit VcdReader(const std::string& text) : in_(text) {}

  Vcd read() {
    // str() gives the whole text, however much was read; the reference keeps that copy alive.
    const std::string& text = in_.str();
    if (text.empty() || text.back() != '\n') {
      ADD_FAILURE() << "dump empty or ended mid-line:\n" << text;
      return {};
    }
    declarations();
    values();
    return vcd_;
  }

 private:
  // Gives an empty string at the end of the text; no real token is empty, so the loops stop on it.
  std::string next() {
    std::string token;
    in_ >> token;
    return token;
  }

  // The tokens up to $end, joined by spaces.
  std::string up_to_end() {
    std::string text;
    for (std::string t = next(); t != "$end"; t = next()) {
      if (t.empty()) {
        ADD_FAILURE() << "no $end";
        break;
      }
      text += text.empty() ? t : " " + t;
    }
    return text;
  }

  std::string scope_path() const {
    std::string path;
    for (const std::string& s : open_scopes_)
      path += path.empty() ? s : "." + s;
    return path;
  }

  void declarations() {
    for (std::string t = next(); t != "$enddefinitions"; t = next()) {
      if (t.empty()) {
        ADD_FAILURE() << "no $enddefinitions";
        return;
      }
      if (t == "$scope") {
        std::istringstream words(up_to_end());
        std::string type, name;
        words >> type >> name;
        open_scopes_.push_back(name);
        vcd_.scopes.push_back(scope_path());
      } else if (t == "$upscope") {
        up_to_end();
        if (open_scopes_.empty())
          ADD_FAILURE() << "$upscope outside a scope";
        else
          open_scopes_.pop_back();
      } else if (t == "$var") {
        std::istringstream words(up_to_end());
        std::string type, size, id, name;
        words >> type >> size >> id >> name;
        EXPECT_EQ(size, "1") << name;
        std::string path = scope_path() + "." + name;
        vcd_.variables.push_back(path);
        vcd_.ids[path] = id;
        // One code may stand for several paths, and each value goes to all of them.
        paths_[id].push_back(path);
      } else {
        vcd_.header[t] = up_to_end();
      }
    }
    // Takes the $end of $enddefinitions, which values() would otherwise report as out of place.
    up_to_end();
    EXPECT_TRUE(open_scopes_.empty()) << "scopes left open";
    // operator[] makes an empty entry, so a variable that never gets a value still shows in
    // changes.
    for (const std::string& path : vcd_.variables) vcd_.changes[path];
  }

  // Values, each after a time line; the first ones between $dumpvars and
  // its $end, which fst2vcd leaves out of a dump that ends at time 0.
  void values() {
    int64_t time = -1;
    bool in_dumpvars = false;
    for (std::string t = next(); !t.empty(); t = next()) {
      if (t == "$dumpvars" || t == "$end") {
        // $dumpvars is in place only outside the block, $end only inside it.
        EXPECT_NE(in_dumpvars, t == "$dumpvars") << t << " out of place";
        in_dumpvars = t == "$dumpvars";
        continue;
      }
      if (t[0] == '#') {
        EXPECT_FALSE(in_dumpvars) << "time line " << t << " in $dumpvars";
        int64_t next_time = std::stoll(t.substr(1));
        EXPECT_GT(next_time, time) << "time line " << t;
        time = next_time;
        continue;
      }
      // The first character is the value, the rest the code: "1!" gives '1' to the variables of
      // code "!".
      auto variables = paths_.find(t.substr(1));
      if (variables == paths_.end()) {
        ADD_FAILURE() << "value of an undeclared variable: " << t;
        continue;
      }
      EXPECT_GE(time, 0) << "value before the first time line: " << t;
      for (const std::string& path : variables->second)
        vcd_.changes[path].push_back({time, t[0]});
    }
    vcd_.end_time = time;
  }

  std::istringstream in_;
  std::vector<std::string> open_scopes_;
  std::map<std::string, std::vector<std::string>> paths_;  // by identifier
  Vcd vcd_;
};

}  // namespace

Vcd read_vcd(const std::string& text) { return VcdReader(text).read(); }
