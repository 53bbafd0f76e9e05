// Architecture rtl: signal state, and the processes store, P0 and P1.
#include <cstdint>

#include "flipflop.h"
#include "flipflop_record.h"
#include "sim_direct_assign.h"
#include "sim_ieee.h"
#include "sim_runtime.h"
#include "sim_types.h"

namespace {

// Registers a sensitized process that drives one signal through its SLOT,
// starting at INITIAL, and that is sensitive to one signal.
void elaborate_process(flipflop_record* record, sim_process_body body,
                       const sim_rtin_block& rti, uint8_t* slot,
                       uint8_t initial, sim_signal* driven,
                       sim_signal* sensitivity) {
  __sim_sensitized_process_register(record, body, &rti.common, slot);
  *slot = initial;
  __sim_signal_add_direct_driver(driven, slot);
  __sim_process_add_sensitivity(sensitivity);
}

}  // namespace

extern "C" void work__flipflop__ARCH__rtl__DECL_ELAB(void* instance) {
  auto* record = static_cast<flipflop_record*>(instance);
  record->head.rti = &work__flipflop__ARCH__rtl__RTI.block;
  work__flipflop__DECL_ELAB(record);
  __sim_signal_name_rti(&work__flipflop__ARCH__rtl__state__RTI.common,
                        &work__flipflop__ARCH__rtl__RTI.block.common, record);
  record->state_value = SIM_U;
  record->state_handle = __sim_create_signal_e8(
      &record->state_value, ieee__std_logic_1164__resolved_RESOLV, nullptr);
}

// The drivers of P0 and P1 start at 'U' whatever their signals hold.
extern "C" void work__flipflop__ARCH__rtl__STMT_ELAB(void* instance) {
  auto* record = static_cast<flipflop_record*>(instance);
  work__flipflop__STMT_ELAB(record);
  elaborate_process(record, work__flipflop__ARCH__rtl__store__PROC,
                    work__flipflop__ARCH__rtl__store__RTI,
                    &record->store_state_slot, record->state_value,
                    record->state_handle, record->e.handle);
  elaborate_process(record, work__flipflop__ARCH__rtl__P0__PROC,
                    work__flipflop__ARCH__rtl__P0__RTI, &record->p0_q_slot,
                    SIM_U, record->q.handle, record->state_handle);
  elaborate_process(record, work__flipflop__ARCH__rtl__P1__PROC,
                    work__flipflop__ARCH__rtl__P1__RTI, &record->p1_q_n_slot,
                    SIM_U, record->q_n.handle, record->state_handle);
}

// state <= d on each rising edge of e; d is read only after the test.
extern "C" void work__flipflop__ARCH__rtl__store__PROC(void* instance) {
  auto* record = static_cast<flipflop_record*>(instance);
  if (ieee__std_logic_1164__rising_edge(*record->e.value, record->e.handle)) {
    direct_signal_assign(record->state_handle, &record->store_state_slot,
                         *record->d.value);
  }
}

// q <= state.
extern "C" void work__flipflop__ARCH__rtl__P0__PROC(void* instance) {
  auto* record = static_cast<flipflop_record*>(instance);
  direct_signal_assign(record->q.handle, &record->p0_q_slot,
                       record->state_value);
}

// q_n <= not state.
extern "C" void work__flipflop__ARCH__rtl__P1__PROC(void* instance) {
  auto* record = static_cast<flipflop_record*>(instance);
  direct_signal_assign(record->q_n.handle, &record->p1_q_n_slot,
                       ieee__std_logic_1164__notO1(record->state_value));
}
