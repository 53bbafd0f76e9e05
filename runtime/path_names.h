// Path names of instances, processes and signals, from the records alone:
// ".flipflop_tb(test).uut@flipflop(rtl).store".
#pragma once

#include "rti_context.h"
#include "text.h"

namespace sim {

struct Process;

// The path of the instance whose record is INSTANCE_RECORD.
void append_instance_path(Text& path, const void* instance_record);
// The path of a registered process.
const char* process_path(const Process* process);

}  // namespace sim
