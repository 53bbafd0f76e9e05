// Elaboration of instance uut: entity flipflop with d, e and q on s_d, s_e
// and s_q, and q_n open.
#include <cstdint>

#include "flipflop.h"
#include "flipflop_record.h"
#include "flipflop_tb.h"
#include "flipflop_tb_record.h"
#include "sim_ieee.h"
#include "sim_runtime.h"
#include "sim_types.h"

namespace {

// A port with an actual shares the actual's signal and value byte.
void bind_port(sim_port_pair& port, sim_signal_pair& actual) {
  port.value = &actual.value;
  port.handle = actual.handle;
}

}  // namespace

extern "C" void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void* instance) {
  auto* record = static_cast<flipflop_tb_record*>(instance);
  record->uut.statement = &work__flipflop_tb__ARCH__test__uut__RTI;
  auto* uut = static_cast<flipflop_record*>(
      __sim_malloc0(work__flipflop__LASTARCH__INSTSIZE));
  record->uut.instance = uut;
  uut->head.parent = &record->uut;

  work__flipflop__PKG_ELAB();

  bind_port(uut->d, record->s_d);
  bind_port(uut->e, record->s_e);
  bind_port(uut->q, record->s_q);
  // Out port q hands its default to s_q, whose value byte stays as it is.
  __sim_signal_init_e8(uut->q.handle, SIM_U);
  // Open out port q_n: a signal of its own on a one-byte block.
  uut->q_n.value = static_cast<uint8_t*>(__sim_malloc0(1));
  __sim_signal_name_rti(&work__flipflop__q_n__RTI.common,
                        &work__flipflop__RTI.block.common, uut);
  *uut->q_n.value = SIM_U;
  uut->q_n.handle = __sim_create_signal_e8(
      uut->q_n.value, ieee__std_logic_1164__resolved_RESOLV, nullptr);

  work__flipflop__LASTARCH__DECL_ELAB(uut);
  work__flipflop__LASTARCH__STMT_ELAB(uut);
  work__flipflop__LASTARCH__DEFAULT_CONFIG(uut);
}
