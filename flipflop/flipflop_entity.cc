// Elaboration of entity flipflop, and its binding to architecture rtl.
#include "flipflop.h"
#include "flipflop_record.h"
#include "sim_ieee.h"
#include "sim_runtime.h"

extern "C" const uint32_t work__flipflop__LASTARCH__INSTSIZE =
    sizeof(flipflop_record);
extern "C" const uint32_t work__flipflop__ARCH__rtl__INSTSIZE =
    sizeof(flipflop_record);

extern "C" void work__flipflop__PKG_ELAB(void) {
  if (ieee__std_logic_1164__ELABORATED != 1) {
    ieee__std_logic_1164__ELAB_BODY();
  }
}

// The ports share their actuals' signals; merging adds each port's
// has-active setting to that signal.
extern "C" void work__flipflop__DECL_ELAB(void* instance) {
  auto* record = static_cast<flipflop_record*>(instance);
  __sim_signal_merge_rti(record->d.handle, &work__flipflop__d__RTI.common);
  __sim_signal_merge_rti(record->e.handle, &work__flipflop__e__RTI.common);
  __sim_signal_merge_rti(record->q.handle, &work__flipflop__q__RTI.common);
  __sim_signal_merge_rti(record->q_n.handle, &work__flipflop__q_n__RTI.common);
}

// The entity has no statements.
extern "C" void work__flipflop__STMT_ELAB(void*) {}

extern "C" void work__flipflop__LASTARCH__DECL_ELAB(void* instance) {
  work__flipflop__ARCH__rtl__DECL_ELAB(instance);
}

extern "C" void work__flipflop__LASTARCH__STMT_ELAB(void* instance) {
  work__flipflop__ARCH__rtl__STMT_ELAB(instance);
}

extern "C" void work__flipflop__LASTARCH__DEFAULT_CONFIG(void* instance) {
  work__flipflop__ARCH__rtl__DEFAULT_CONFIG(instance);
}

// The default configuration of rtl binds nothing.
extern "C" void work__flipflop__ARCH__rtl__DEFAULT_CONFIG(void*) {}
