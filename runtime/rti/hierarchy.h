// The walk of the elaborated hierarchy from the top, as every display and
// waveform writer lists it: for each instance, its declarations (the
// entity's, then the architecture's), then its inner regions (processes and
// instances) in source order.
#pragma once

#include "rti_context.h"
#include "sim_signal.h"

namespace sim {

class HierarchyVisitor {
 public:
  // An instance, in the context of its bound architecture; STATEMENT is
  // null at the top. LEVEL counts from 0 at the top.
  virtual void enter_instance(rti_context,
                              const sim_rtin_instance* /*statement*/,
                              int /*level*/) {}
  virtual void leave_instance(rti_context, int /*level*/) {}
  // A signal or port of the instance.
  virtual void declaration(rti_context, const sim_rtin_object*, int /*level*/) {
  }
  // A process of the instance.
  virtual void process(rti_context, const sim_rtin_block*, int /*level*/) {}

 protected:
  ~HierarchyVisitor() = default;
};

void walk_hierarchy(HierarchyVisitor& visitor);

// The signal handle of a declaration seen from CONTEXT; an internal error
// while the signal is not elaborated.
sim_signal* declared_signal(rti_context context, const sim_rtin_object* decl);

}  // namespace sim
