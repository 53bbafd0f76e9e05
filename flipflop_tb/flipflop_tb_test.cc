// Elaboration of entity flipflop_tb and its architecture test.
#include "flipflop_tb.h"

#include <cstdint>

#include "flipflop_tb_record.h"
#include "sim_ieee.h"
#include "sim_runtime.h"
#include "sim_types.h"

extern "C" const uint32_t work__flipflop_tb__LASTARCH__INSTSIZE =
    sizeof(flipflop_tb_record);
extern "C" const uint32_t work__flipflop_tb__ARCH__test__INSTSIZE =
    sizeof(flipflop_tb_record);

namespace {

// Names, then creates a resolved std_logic signal of test starting at 'U'.
void elaborate_signal(flipflop_tb_record* record, const sim_rtin_object& rti,
                      sim_signal_pair& signal) {
  __sim_signal_name_rti(
      &rti.common, &work__flipflop_tb__ARCH__test__RTI.block.common, record);
  signal.value = SIM_U;
  signal.handle = __sim_create_signal_e8(
      &signal.value, ieee__std_logic_1164__resolved_RESOLV, nullptr);
}

// Gives the process registered last a driver on SIGNAL through SLOT, which
// starts at the signal's current value.
void add_driver(const sim_signal_pair& signal, uint8_t& slot) {
  slot = signal.value;
  __sim_signal_add_direct_driver(signal.handle, &slot);
}

}  // namespace

// The entity has no ports, generics, declarations or statements.
extern "C" void work__flipflop_tb__DECL_ELAB(void*) {}
extern "C" void work__flipflop_tb__STMT_ELAB(void*) {}

// The signals, then instance uut: the flip-flop's processes are therefore
// registered before simulate.
extern "C" void work__flipflop_tb__ARCH__test__DECL_ELAB(void* instance) {
  auto* record = static_cast<flipflop_tb_record*>(instance);
  record->head.rti = &work__flipflop_tb__ARCH__test__RTI.block;
  work__flipflop_tb__DECL_ELAB(record);
  elaborate_signal(record, work__flipflop_tb__ARCH__test__s_d__RTI,
                   record->s_d);
  elaborate_signal(record, work__flipflop_tb__ARCH__test__s_e__RTI,
                   record->s_e);
  elaborate_signal(record, work__flipflop_tb__ARCH__test__s_q__RTI,
                   record->s_q);
  work__flipflop_tb__ARCH__test__uut__COMP_ELAB(record);
}

// s_q gets no driver here: uut drives it through port q.
extern "C" void work__flipflop_tb__ARCH__test__STMT_ELAB(void* instance) {
  auto* record = static_cast<flipflop_tb_record*>(instance);
  work__flipflop_tb__STMT_ELAB(record);
  __sim_process_register(record, work__flipflop_tb__ARCH__test__simulate__PROC,
                         &work__flipflop_tb__ARCH__test__simulate__RTI.common,
                         &record->simulate_state);
  add_driver(record->s_d, record->simulate_s_d_slot);
  add_driver(record->s_e, record->simulate_s_e_slot);
  record->simulate_state = 0;
}

extern "C" void work__flipflop_tb__ARCH__test__DEFAULT_CONFIG(void*) {}

extern "C" void work__flipflop_tb__LASTARCH__DECL_ELAB(void* instance) {
  work__flipflop_tb__ARCH__test__DECL_ELAB(instance);
}

extern "C" void work__flipflop_tb__LASTARCH__STMT_ELAB(void* instance) {
  work__flipflop_tb__ARCH__test__STMT_ELAB(instance);
}

extern "C" void work__flipflop_tb__LASTARCH__DEFAULT_CONFIG(void* instance) {
  work__flipflop_tb__ARCH__test__DEFAULT_CONFIG(instance);
}
