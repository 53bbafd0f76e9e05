/*
 * Builds path names by climbing the parent links of the instance records to the top and appending
 * each level on the way back.
 */
#include "path_names.h"

namespace sim {

void append_instance_path(Text& path, const void* record) {
  rti_context parent;
  const sim_rtin_instance* statement;
  if (enclosing_instance(record, &parent, &statement)) {
    // The outer path goes in first: ".flipflop_tb(test)" is complete before ".uut@" and then
    // "flipflop(rtl)" follow.
    append_instance_path(path, parent.base);
    path << "." << rti_name(statement) << "@";
  } else {
    path << ".";
  }
  rti_context architecture = record_context(record);
  path << rti_name(parent_context(architecture).block) << "("
       << rti_name(architecture.block) << ")";
}

const char* process_path(const void* area, const sim_rti_head* rti) {
  rti_context c = {area, as_block(rti)};
  while (c.block->common.kind != SIM_RTIK_ARCHITECTURE) c = parent_context(c);
  Text path;
  append_instance_path(path, c.base);
  path << "." << rti_name(rti);
  return path.release();
}

}  // namespace sim
