/*
 * Calls sim::elaborate() on the first call only, then reads both records from the top instance
 * pointer.
 */
#include "elaborated_design.h"

#include "elaboration.h"
#include "sim_rti_top.h"

ElaboratedDesign elaborated_design() {
  static bool elaborated = false;
  if (!elaborated) {
    sim::elaborate();
    elaborated = true;
  }
  auto* tb = static_cast<flipflop_tb_record*>(sim_rti_top_instance);
  return {tb, static_cast<flipflop_record*>(tb->uut.instance)};
}
