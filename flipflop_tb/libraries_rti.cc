// Run-time information records of the libraries std, ieee and work.
#include <cstdint>

#include "flipflop.h"
#include "flipflop_tb.h"
#include "sim_ieee.h"

extern "C" const char std__RTISTR[] = "std";
extern "C" const char ieee__RTISTR[] = "ieee";
extern "C" const char work__RTISTR[] = "work";

namespace {

constexpr sim_rtin_library library(const char* name, uint8_t depth) {
  return {.common = {.kind = SIM_RTIK_LIBRARY,
                     .depth = depth,
                     .mode = 0,
                     .max_depth = 0},
          .name = name};
}

}  // namespace

// std alone has depth 0.
extern "C" const sim_rtin_library std__RTI = library(std__RTISTR, 0);
extern "C" const sim_rtin_library ieee__RTI = library(ieee__RTISTR, 1);
extern "C" const sim_rtin_library work__RTI = library(work__RTISTR, 1);
