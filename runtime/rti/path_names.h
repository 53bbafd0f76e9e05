// Path names of instances, processes and signals, from the records alone:
// ".flipflop_tb(test).uut@flipflop(rtl).store".
#pragma once

#include "rti_context.h"
#include "text.h"

namespace sim {

// The path of the instance whose record is INSTANCE_RECORD.
void append_instance_path(Text& path, const void* instance_record);
// The path of the process with record RTI and process area AREA.
const char* process_path(const void* area, const sim_rti_head* rti);

}  // namespace sim
