/*
 * Builds the writer name from program_name() and a fixed suffix.
 */
#include "wave_writer.h"

#include "messages.h"

namespace sim {

void append_writer_name(Text& text) {
  text << program_name() << " simulation runtime";
}

}  // namespace sim
