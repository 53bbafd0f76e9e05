// Contexts: a base address in an instance record and the RTI block that
// describes the storage at that base. Every reader of the records walks
// the design through them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sim_rti.h"

namespace sim {

struct Context {
  const void* base;
  const sim_rtin_block* block;
};

// The top instance record and the top architecture.
Context top_context();

// Within one instance record: a process's architecture, an architecture's
// entity. An entity has none (an internal error).
Context parent_context(Context context);

// Address of an object of depth DEPTH and offset LOC seen from CONTEXT.
const void* object_address(Context context, uint8_t depth, uint64_t loc);

// The context of a child instance, false while its link pair is empty.
bool instance_context(Context parent, const sim_rtin_instance* statement,
                      Context* child);

// The instance record's own context: the base with its bound architecture.
Context record_context(const void* instance_record);

// The instance that holds the instance record INSTANCE, false at the top;
// STATEMENT is the instantiation statement.
bool enclosing_instance(const void* instance_record, Context* parent,
                        const sim_rtin_instance** statement);

// The name of a named record: every shape that has one holds it where a
// block does. A block-shaped record seen as the block it is.
inline const char* rti_name(const sim_rti_head* rti) {
  return *reinterpret_cast<const char* const*>(
      reinterpret_cast<const char*>(rti) + offsetof(sim_rtin_block, name));
}
inline const sim_rtin_block* as_block(const sim_rti_head* rti) {
  return reinterpret_cast<const sim_rtin_block*>(rti);
}

}  // namespace sim
