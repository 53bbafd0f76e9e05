/*
 * Reads pointer fields of the records and ends the run with a message when one is null, so callers
 * use the results without testing them. The accessors share one check, required, which passes the
 * pointer through or hands the record to broken for the report. Array indexes are taken as given,
 * without a comparison with the record's count.
 */
#include "rti_fields.h"

#include <cstddef>

#include "exit_path.h"

namespace sim {

namespace {

const char* name_field(const sim_rti_head* rti) {
  // The offset comes from sim_rtin_block but is applied to other shapes too, so each named shape
  // must keep its name at this same offset.
  return *reinterpret_cast<const char* const*>(
      reinterpret_cast<const char*>(rti) + offsetof(sim_rtin_block, name));
}

// Ends the run: RTI lacks what the walk follows, as WHAT says.
[[noreturn]] void broken(const sim_rti_head* rti, const char* what) {
  // Uses name_field rather than rti_name, which would call broken again without end for a null
  // name.
  if (const char* name = name_field(rti))
    internal_error("record %s of kind %u has %s", name, rti->kind, what);
  internal_error("record of kind %u has %s", rti->kind, what);
}

template <class T>
T* required(T* field, const sim_rti_head* rti, const char* what) {
  if (!field) broken(rti, what);
  return field;
}

}  // namespace

const char* rti_name(const sim_rti_head* rti) {
  return required(name_field(rti), rti, "no name");
}

const sim_rti_head* rti_parent(const sim_rtin_block* block) {
  return required(block->parent, &block->common, "no parent");
}

const sim_rti_head* rti_parent(const sim_rtin_instance* statement) {
  return required(statement->parent, &statement->common, "no parent");
}

const sim_rti_head* instantiated_unit(const sim_rtin_instance* statement) {
  return required(statement->instance, &statement->common, "no unit");
}

const sim_rti_head* rti_child(const sim_rtin_block* block, uint32_t i) {
  required(block->children, &block->common, "children but no array of them");
  return required(block->children[i], &block->common, "a null child");
}

const char* rti_filename(const sim_rtin_block_filename* unit) {
  return required(unit->filename, &unit->block.common, "no file name");
}

const char* rti_literal(const sim_rtin_type_enum* type, uint32_t i) {
  required(type->names, &type->common, "literals but no array of them");
  return required(type->names[i], &type->common, "a null literal");
}

}  // namespace sim
