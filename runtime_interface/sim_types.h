// Scalar types shared by the compiled design and the simulation runtime.
#pragma once

#include <cstdint>

// IEEE 1164 std_ulogic, one byte: the position of the literal in the type.
enum sim_std_ulogic : uint8_t {
  SIM_U = 0,
  SIM_X = 1,
  SIM_0 = 2,
  SIM_1 = 3,
  SIM_Z = 4,
  SIM_W = 5,
  SIM_L = 6,
  SIM_H = 7,
  SIM_DC = 8,  // '-'
};
inline constexpr unsigned sim_std_ulogic_count = 9;

// VHDL time: a signed count of the runtime's resolution unit (femtoseconds
// for a design compiled with the '-' resolution flag).
using sim_time = int64_t;

// std.standard.severity_level.
enum sim_severity : int32_t {
  SIM_SEVERITY_NOTE = 0,
  SIM_SEVERITY_WARNING = 1,
  SIM_SEVERITY_ERROR = 2,
  SIM_SEVERITY_FAILURE = 3,
};

// std.standard.boolean as compiled functions return it.
using sim_bool = uint8_t;
