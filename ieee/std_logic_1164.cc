// ieee.std_logic_1164: its elaboration, the resolution function resolved,
// rising_edge and the operator not.
#include <cstdint>
#include <cstring>

#include "sim_ieee.h"
#include "sim_runtime.h"
#include "sim_types.h"
#include "std_logic_1164_tables.h"

namespace {

using table_1d = uint8_t[sim_std_ulogic_count];
using table_2d = uint8_t[sim_std_ulogic_count][sim_std_ulogic_count];

// IEEE 1164 resolution_table.
constexpr table_2d resolution_values = {
    //  U      X      0      1      Z      W      L      H      -
    {SIM_U, SIM_U, SIM_U, SIM_U, SIM_U, SIM_U, SIM_U, SIM_U, SIM_U},  // U
    {SIM_U, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X},  // X
    {SIM_U, SIM_X, SIM_0, SIM_X, SIM_0, SIM_0, SIM_0, SIM_0, SIM_X},  // 0
    {SIM_U, SIM_X, SIM_X, SIM_1, SIM_1, SIM_1, SIM_1, SIM_1, SIM_X},  // 1
    {SIM_U, SIM_X, SIM_0, SIM_1, SIM_Z, SIM_W, SIM_L, SIM_H, SIM_X},  // Z
    {SIM_U, SIM_X, SIM_0, SIM_1, SIM_W, SIM_W, SIM_W, SIM_W, SIM_X},  // W
    {SIM_U, SIM_X, SIM_0, SIM_1, SIM_L, SIM_W, SIM_L, SIM_W, SIM_X},  // L
    {SIM_U, SIM_X, SIM_0, SIM_1, SIM_H, SIM_W, SIM_W, SIM_H, SIM_X},  // H
    {SIM_U, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X, SIM_X},  // -
};

// IEEE 1164 not_table.
constexpr table_1d not_values = {
    //  U      X      0      1      Z      W      L      H      -
    SIM_U, SIM_X, SIM_1, SIM_0, SIM_X, SIM_X, SIM_1, SIM_0, SIM_X};

// IEEE 1164 cvt_to_x01.
constexpr table_1d to_x01_values = {
    //  U      X      0      1      Z      W      L      H      -
    SIM_X, SIM_X, SIM_0, SIM_1, SIM_X, SIM_X, SIM_0, SIM_1, SIM_X};

}  // namespace

uint8_t ieee__std_logic_1164__ELABORATED = 0;
table_2d ieee__std_logic_1164__resolution_table = {};

extern "C" void ieee__std_logic_1164__ELAB_SPEC(void) {
  __sim_rti_add_package(&ieee__std_logic_1164__RTI.block.common);
}

// Runs once: the flag is set before anything else is done.
extern "C" void ieee__std_logic_1164__ELAB_BODY(void) {
  if (ieee__std_logic_1164__ELABORATED != 0) {
    return;
  }
  ieee__std_logic_1164__ELABORATED = 1;
  ieee__std_logic_1164__ELAB_SPEC();
  std::memcpy(ieee__std_logic_1164__resolution_table, resolution_values,
              sizeof resolution_values);
}

// 'Z' for no source, the value itself for one, else the table fold from 'Z'.
extern "C" void ieee__std_logic_1164__resolved_RESOLV(void*, sim_signal* signal,
                                                      const uint8_t* values,
                                                      uint32_t count) {
  uint8_t result = SIM_Z;
  if (count == 1) {
    result = values[0];
  } else {
    for (uint32_t i = 0; i < count; ++i) {
      result = ieee__std_logic_1164__resolution_table[result][values[i]];
    }
  }
  signal->driving_value.e8 = result;
}

extern "C" sim_bool ieee__std_logic_1164__rising_edge(uint8_t value,
                                                      sim_signal* signal) {
  return signal->event != 0 && to_x01_values[value] == SIM_1 &&
         to_x01_values[signal->last_value.e8] == SIM_0;
}

extern "C" uint8_t ieee__std_logic_1164__notO1(uint8_t value) {
  return not_values[value];
}
