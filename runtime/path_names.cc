/*
 * Builds path names by climbing the records to the outermost instance and appending names on the
 * way back.
 */
#include "path_names.h"

#include "processes.h"

namespace sim {

void append_instance_path(Text& path, const void* record) {
  Context parent;
  const sim_rtin_instance* statement;
  // The recursion writes the parent's path first; the outermost instance has no enclosing
  // statement and contributes only the leading dot.
  if (enclosing_instance(record, &parent, &statement)) {
    append_instance_path(path, parent.base);
    path << "." << statement->name << "@";
  } else {
    path << ".";
  }
  Context architecture = record_context(record);
  path << parent_context(architecture).block->name << "("
       << architecture.block->name << ")";
}

const char* process_path(const Process* p) {
  Context c = process_context(p);
  while (c.block->common.kind != SIM_RTIK_ARCHITECTURE) c = parent_context(c);
  Text path;
  append_instance_path(path, c.base);
  path << "." << as_block(p->rti)->name;
  return path.release();
}

}  // namespace sim
