#include "fst_output.h"

#include "rti_context.h"
#include "signals.h"
#include "text.h"
#include "time_units.h"

namespace sim {

namespace {

// FST's direction of each port mode.
struct PortDirection {
  SignalMode mode;
  FstDirection direction;
};
constexpr PortDirection port_directions[] = {
    {MODE_LINKAGE, fst_linkage}, {MODE_BUFFER, fst_buffer},
    {MODE_OUT, fst_output},      {MODE_INOUT, fst_inout},
    {MODE_IN, fst_input},
};

// A plain signal, or a number beyond the modes (a broken record), is
// implicit.
FstDirection direction(SignalMode mode) {
  for (const PortDirection& p : port_directions)
    if (p.mode == mode) return p.direction;
  return fst_implicit;
}

// The VHDL type of a shown signal: std_ulogic itself, or a subtype of it
// (std_logic).
FstVhdlDataType data_type(const sim_rti_head* type) {
  return type->kind == SIM_RTIK_TYPE_E8 ? fst_vhdl_std_ulogic
                                        : fst_vhdl_std_logic;
}

}  // namespace

// Handles are numbered in declaration order, as the layout numbers its
// signals, so a signal's code is its handle. A std_logic signal is a
// SystemVerilog logic variable: a many-valued one-bit logic.
void FstOutput::begin(const WaveLayout& layout) {
  Text name;
  append_writer_name(name);
  writer_.begin({.timescale = int8_t(resolution_power()),
                 .file_type = fst_vhdl,
                 .writer_name = name.release(),
                 .block_bound = fst_default_block_bound});
  for (const WaveEntry& e : layout.entries) {
    switch (e.kind) {
      case WaveEntry::scope:
        writer_.scope(fst_vhdl_architecture, e.name, e.entity);
        break;
      case WaveEntry::upscope:
        writer_.upscope();
        break;
      case WaveEntry::variable:
        writer_.vhdl_type(rti_name(e.type), fst_vhdl_signal, data_type(e.type));
        writer_.variable(fst_sv_logic, direction(e.mode), e.name,
                         e.alias ? e.code : 0);
        break;
    }
  }
  for (uint32_t code = 1; code <= layout.signals.count; ++code)
    writer_.initial_value(code, *layout.signals[code - 1]->pub.value_ptr);
}

}  // namespace sim
