/*
 * Renders the waveform layout and the later value changes as dump text. The header and the initial
 * values come from begin, which must run first: it writes "#0" itself, matching the initial
 * last_time_ of 0. After that, change and end both get their time lines from time_line, which
 * compares with last_time_ so that changes at one time share one line.
 */
#include "vcd_writer.h"

#include <charconv>
#include <initializer_list>

#include "local_date.h"
#include "signals.h"
#include "time_units.h"

namespace sim {

namespace {

void write_line(OutputFile& file, std::initializer_list<const char*> parts) {
  for (const char* part : parts) file.write(part);
  file.write("\n", 1);
}

// The longest time line: '#', the digits of a time, the newline.
constexpr size_t time_digits = 19;
constexpr size_t time_line_size = 1 + time_digits + 1;

}  // namespace

size_t vcd_identifier(uint32_t code, char* buffer) {
  constexpr uint32_t digits = '~' - '!' + 1;  // 94
  // Code 94 gives n = 93, a lone '~'. Code 95 gives n = 94: '!' first, then n becomes 1, is
  // decremented to 0 and gives a second '!', so "!!". Without the decrement, the two-character
  // identifiers would start at '!"'.
  uint32_t n = code - 1;
  size_t length = 0;
  buffer[length++] = char('!' + n % digits);
  for (n /= digits; n != 0; n /= digits) {
    --n;
    buffer[length++] = char('!' + n % digits);
  }
  return length;
}

void VcdWriter::begin(const WaveLayout& layout) {
  char date[32];
  local_date(date, sizeof date);
  write_line(file_, {"$date ", date, " $end"});
  Text version;
  append_writer_name(version);
  write_line(file_, {"$version ", version.c_str(), " $end"});
  write_line(file_, {"$timescale ", resolution_timescale(), " $end"});
  for (const WaveEntry& e : layout.entries) {
    switch (e.kind) {
      case WaveEntry::scope:
        write_line(file_, {"$scope module ", e.name, " $end"});
        break;
      case WaveEntry::upscope:
        write_line(file_, {"$upscope $end"});
        break;
      case WaveEntry::variable: {
        char id[vcd_identifier_size + 1];
        id[vcd_identifier(e.code, id)] = '\0';
        write_line(file_, {"$var reg 1 ", id, " ", e.name, " $end"});
        break;
      }
    }
  }
  write_line(file_, {"$enddefinitions $end"});
  write_line(file_, {"#0"});
  write_line(file_, {"$dumpvars"});
  for (uint32_t code = 1; code <= layout.signals.count; ++code)
    change(0, code, *layout.signals[code - 1]->pub.value_ptr);
  write_line(file_, {"$end"});
}

char* VcdWriter::time_line(sim_time time, char* text) {
  if (time == last_time_) return text;
  *text++ = '#';
  text = std::to_chars(text, text + time_digits, time).ptr;
  *text++ = '\n';
  last_time_ = time;
  return text;
}

void VcdWriter::change(sim_time time, uint32_t code, uint8_t value) {
  // Room for a time line, the value character, the longest identifier and the newline; no
  // terminator is needed, as the length is passed to write.
  char text[time_line_size + 1 + vcd_identifier_size + 1];
  char* end = time_line(time, text);
  *end++ = wave_value_chars[value];
  end += vcd_identifier(code, end);
  *end++ = '\n';
  file_.write(text, size_t(end - text));
}

void VcdWriter::end(sim_time end_time) {
  char text[time_line_size];
  if (end_time > last_time_)
    file_.write(text, size_t(time_line(end_time, text) - text));
  file_.close();
}

}  // namespace sim
