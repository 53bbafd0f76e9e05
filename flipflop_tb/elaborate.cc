// Top-level elaboration of the design, with flipflop_tb as the top unit.
#include <iterator>

#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "sim_design.h"
#include "sim_ieee.h"
#include "sim_runtime.h"

// VHDL-93, the flags the runtime requires ('i', 'T'), femtoseconds ('-').
extern "C" const char __sim_flag_string[] = "93iT-";

const sim_rti_head* __sim_top_RTIARRAY[2] = {nullptr, nullptr};

extern "C" void work__flipflop_tb__PKG_ELAB(void) {
  if (ieee__std_logic_1164__ELABORATED != 1) {
    ieee__std_logic_1164__ELAB_BODY();
  }
}

// std.standard has no elaboration of its own: registering its record is all.
extern "C" void __sim_ELABORATE(void) {
  auto* record = static_cast<flipflop_tb_record*>(
      __sim_malloc0(sizeof(flipflop_tb_record)));
  record->head.parent = nullptr;
  __sim_rti_add_top(std::size(__sim_top_RTIARRAY), __sim_top_RTIARRAY,
                    &work__flipflop_tb__ARCH__test__RTI.block.common, record);
  __sim_rti_add_package(&std__standard__RTI.block.common);
  work__flipflop_tb__PKG_ELAB();
  __sim_init_top_generics();
  work__flipflop_tb__ARCH__test__DECL_ELAB(record);
  work__flipflop_tb__ARCH__test__STMT_ELAB(record);
  work__flipflop_tb__ARCH__test__DEFAULT_CONFIG(record);
}
