/*
 * Walks the instance tree depth first from the top and reports it to a visitor. Each level turns
 * an instantiation statement into the child's own context and recurses. The enter and leave calls
 * therefore nest like brackets, with an instance's declarations reported before its processes and
 * inner instances.
 */
#include "hierarchy.h"

#include "exit_path.h"
#include "sim_signal.h"

namespace sim {

namespace {

bool is_signal_declaration(uint8_t kind) {
  return kind == SIM_RTIK_SIGNAL || kind == SIM_RTIK_PORT;
}

void visit_declarations(HierarchyVisitor& v, rti_context c,
                        const sim_rtin_block* block, int level) {
  for (uint32_t i = 0; i < block->nbr_child; ++i) {
    const sim_rti_head* child = rti_child(block, i);
    if (is_signal_declaration(child->kind))
      v.declaration(c, reinterpret_cast<const sim_rtin_object*>(child), level);
  }
}

void visit_instance(HierarchyVisitor& v, rti_context c,
                    const sim_rtin_instance* statement, int level) {
  v.enter_instance(c, statement, level);
  // The context of an instance is its architecture, so the entity's declarations are one step up,
  // at the same base address.
  visit_declarations(v, c, parent_context(c).block, level);
  visit_declarations(v, c, c.block, level);
  for (uint32_t i = 0; i < c.block->nbr_child; ++i) {
    const sim_rti_head* child = rti_child(c.block, i);
    if (child->kind == SIM_RTIK_PROCESS) {
      v.process(c, as_block(child), level);
    } else if (child->kind == SIM_RTIK_INSTANCE) {
      auto* inner = reinterpret_cast<const sim_rtin_instance*>(child);
      // An instance whose link is still empty is skipped without a visitor call.
      rti_context inner_context;
      if (instance_context(c, inner, &inner_context))
        visit_instance(v, inner_context, inner, level + 1);
    }
  }
  v.leave_instance(c, level);
}

}  // namespace

void walk_hierarchy(HierarchyVisitor& v) {
  visit_instance(v, top_context(), nullptr, 0);
}

sim_signal* declared_signal(rti_context c, const sim_rtin_object* decl) {
  // The storage holds a pointer to the signal, so the object's address is read through once to get
  // the handle.
  sim_signal* signal = *static_cast<sim_signal* const*>(
      object_address(c, decl->common.depth, decl->loc));
  if (!signal) internal_error("signal %s has no handle", rti_name(decl));
  return signal;
}

}  // namespace sim
