// Contexts: a base address in an instance record and the RTI block that
// describes the storage at that base. Every reader of the records walks
// the design through them.
#pragma once

#include <cstdint>

#include "rti_fields.h"
#include "sim_rti.h"

namespace sim {

struct rti_context {
  const void* base;
  const sim_rtin_block* block;
};

// The top instance record and the top architecture; an internal error
// while either is missing.
rti_context top_context();

// Within one instance record: a process's architecture, an architecture's
// entity. An entity has none (an internal error).
rti_context parent_context(rti_context context);

// Address of an object of depth DEPTH and offset LOC seen from CONTEXT.
const void* object_address(rti_context context, uint8_t depth, uint64_t loc);

// The context of a child instance, false while its link pair is empty.
bool instance_context(rti_context parent, const sim_rtin_instance* statement,
                      rti_context* child);

// The instance record's own context: the base with its bound architecture,
// which the record's first word names.
rti_context record_context(const void* instance_record);

// The instance that holds the instance record INSTANCE, false at the top;
// STATEMENT is the instantiation statement.
bool enclosing_instance(const void* instance_record, rti_context* parent,
                        const sim_rtin_instance** statement);

}  // namespace sim
