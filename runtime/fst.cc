// --fst=FILE: the waveforms in FST, GTKWave's compressed format, with the
// scopes and variables of the same layout as the VCD.
#include <iterator>

#include "fst_writer.h"
#include "kernel.h"
#include "messages.h"
#include "modules.h"
#include "observers.h"
#include "options.h"
#include "rti_context.h"
#include "signals.h"
#include "text.h"
#include "time_units.h"
#include "wave_layout.h"

namespace sim {

namespace {

constinit FstWriter writer;
constinit bool header_written = false;
constinit bool initial_values_written = false;

// FST directions by a record's direction (sim_rti_signal_mode_*): none (a
// signal), linkage, buffer, out, inout, in.
constexpr FstDirection directions[] = {fst_implicit, fst_linkage, fst_buffer,
                                       fst_output,   fst_inout,   fst_input};

// A direction beyond the table (a broken record) shows as implicit.
FstDirection direction(uint8_t mode) {
  return mode < std::size(directions) ? directions[mode] : fst_implicit;
}

// The VHDL type of a shown signal: std_ulogic itself, or a subtype of it
// (std_logic).
FstVhdlDataType data_type(const sim_rti_head* type) {
  return type->kind == SIM_RTIK_TYPE_E8 ? fst_vhdl_std_ulogic
                                        : fst_vhdl_std_logic;
}

// Handles are numbered in declaration order, as the layout numbers its
// signals, so a signal's code is its handle. A std_logic signal is a
// SystemVerilog logic variable: a many-valued one-bit logic.
void declare(const WaveLayout& layout) {
  for (const WaveEntry& e : layout.entries) {
    switch (e.kind) {
      case WaveEntry::scope:
        writer.scope(fst_vhdl_architecture, e.name, e.entity);
        break;
      case WaveEntry::upscope:
        writer.upscope();
        break;
      case WaveEntry::variable:
        writer.vhdl_type(rti_name(e.type), fst_vhdl_signal, data_type(e.type));
        writer.variable(fst_sv_logic, direction(e.direction), e.name,
                        e.alias ? e.code : 0);
        break;
    }
  }
}

char shown_value(const Signal* s) {
  return wave_value_chars[*s->pub.value_ptr];
}

void write_initial_values() {
  initial_values_written = true;
  const WaveLayout& layout = wave_layout();
  for (uint32_t code = 1; code <= layout.signals.count; ++code)
    writer.initial_value(code, shown_value(layout.signals[code - 1]));
}

void after_update(Signal* s, bool changed) {
  if (!changed || s->wave_code == 0) return;
  writer.change(current_time(), s->wave_code, shown_value(s));
}

void init() {
  if (!options.fst_file) return;
  writer.open(options.fst_file);
}

void start() {
  if (!writer.is_open()) return;
  Text name;
  name << program_name() << " simulation runtime";
  writer.begin({.timescale = int8_t(resolution_power()),
                .file_type = fst_vhdl,
                .writer_name = name.release(),
                .block_bound = fst_default_block_bound});
  header_written = true;
  declare(wave_layout());
  observe_initial_values(write_initial_values);
  observe_signal_updates(after_update);
}

// A run that ends before elaboration leaves no file behind.
void finish() {
  if (!writer.is_open()) return;
  if (header_written && !initial_values_written) write_initial_values();
  writer.close(current_time());
}

}  // namespace

const Module fst_module = {init, start, finish};

}  // namespace sim
