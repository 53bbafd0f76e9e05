// The fields of the records that the walks follow, each read through one
// check: a pointer that must lead to a record, a name or an array and is
// null marks a broken record, an internal error rather than a crash.
#pragma once

#include <cstdint>

#include "sim_rti.h"

namespace sim {

// The name of a record of a shape that has one (every shape beyond the
// head alone).
const char* rti_name(const sim_rti_head* rti);
template <class Record>
const char* rti_name(const Record* record) {
  return rti_name(&record->common);
}

inline const sim_rtin_block* as_block(const sim_rti_head* rti) {
  return reinterpret_cast<const sim_rtin_block*>(rti);
}

// The record that BLOCK is nested in: a unit's library, an architecture's
// entity, a process's architecture.
const sim_rti_head* rti_parent(const sim_rtin_block* block);
// The block that holds the instantiation STATEMENT.
const sim_rti_head* rti_parent(const sim_rtin_instance* statement);
// The entity or component that STATEMENT instantiates.
const sim_rti_head* instantiated_unit(const sim_rtin_instance* statement);
// Child I of BLOCK, I below its nbr_child.
const sim_rti_head* rti_child(const sim_rtin_block* block, uint32_t i);
// The source file of an entity, architecture or package.
const char* rti_filename(const sim_rtin_block_filename* unit);
// Literal I of an enumeration type, I below its nbr.
const char* rti_literal(const sim_rtin_type_enum* type, uint32_t i);

}  // namespace sim
