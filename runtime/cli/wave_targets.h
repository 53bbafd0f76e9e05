// The files the waveform options may name: standard output carries the
// messages, so only a plain VCD goes through it; an FST file has its header
// rewritten at its end, so it must be a regular file. Checked by what each
// name points at, never by opening it, so that the check never blocks and
// no reader of a FIFO sees a run that is refused.
#pragma once

namespace sim {

// Whether every waveform option of `options` names a file its format can
// be written to; if one does not, says why in one error line. A name that
// cannot be opened at all (a folder, a missing folder) is left to the open,
// which says why.
bool wave_targets_allowed();

}  // namespace sim
