/*
 * Moves through the design by pairing a base address with the record that describes it. Steps
 * inside one instance record subtract a block's offset, while steps between records follow the
 * link pair in the parent's storage. Missing pointers on the way end the run, except an empty
 * link, which is an ordinary false result.
 */
#include "rti_context.h"

#include "exit_path.h"
#include "sim_instance.h"
#include "sim_rti_top.h"

namespace sim {

rti_context top_context() {
  if (!sim_rti_top.parent) internal_error("no top registered");
  if (!sim_rti_top_instance) internal_error("no top instance record");
  return {sim_rti_top_instance, as_block(sim_rti_top.parent)};
}

rti_context parent_context(rti_context c) {
  switch (c.block->common.kind) {
    case SIM_RTIK_PROCESS:
    case SIM_RTIK_BLOCK:
      // A process at offset 64 with its area at 0x1040 gives its architecture the base 0x1000.
      return {static_cast<const char*>(c.base) - c.block->loc,
              as_block(rti_parent(c.block))};
    case SIM_RTIK_ARCHITECTURE:
      // Entity and architecture share one base, so with a nonzero offset the unchanged base
      // returned below would be wrong.
      if (c.block->loc != 0)
        internal_error("architecture %s has loc %llu", c.block->name,
                       static_cast<unsigned long long>(c.block->loc));
      return {c.base, as_block(rti_parent(c.block))};
    default:
      internal_error("no parent context for record %s of kind %u",
                     c.block->name, c.block->common.kind);
  }
}

const void* object_address(rti_context c, uint8_t depth, uint64_t loc) {
  // At depth 0 the offset is itself the absolute address and the context is not used.
  if (depth == 0) return reinterpret_cast<const void*>(loc);
  // The loop below climbs only outward, so it cannot reach an object deeper than this block.
  if (depth > c.block->common.depth)
    internal_error("object of depth %u in block %s of depth %u", depth,
                   c.block->name, c.block->common.depth);
  while (c.block->common.depth > depth) c = parent_context(c);
  return static_cast<const char*>(c.base) + loc;
}

bool instance_context(rti_context parent, const sim_rtin_instance* statement,
                      rti_context* child) {
  auto* link = static_cast<const sim_link_pair*>(
      object_address(parent, statement->common.depth, statement->loc));
  // The child context is left unset on this path, so callers must test the result first.
  if (!link->instance) return false;
  *child = record_context(link->instance);
  return true;
}

rti_context record_context(const void* record) {
  const sim_rtin_block* architecture =
      static_cast<const sim_instance_head*>(record)->rti;
  if (!architecture) internal_error("an instance record names no architecture");
  return {record, architecture};
}

// Undoes the step of instance_context: the link's own address minus the statement's offset is the
// base of the block that holds it.
bool enclosing_instance(const void* record, rti_context* parent,
                        const sim_rtin_instance** statement) {
  const sim_link_pair* link =
      static_cast<const sim_instance_head*>(record)->parent;
  if (!link) return false;
  if (!link->statement) internal_error("an instance link names no statement");
  *statement = link->statement;
  *parent = {reinterpret_cast<const char*>(link) - link->statement->loc,
             as_block(rti_parent(link->statement))};
  return true;
}

}  // namespace sim
