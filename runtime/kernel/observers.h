// Hooks through which traces and waveform writers follow the simulation.
// With none registered, the kernel pays one test per update and per call.
#pragma once

namespace sim {

struct Signal;
struct Process;

// Called after each update of a signal; CHANGED when its value changed.
using SignalObserver = void (*)(Signal* signal, bool changed);
// Called before each call of a process body.
using ProcessObserver = void (*)(const Process* process);

// Called once, when the kernel has given every signal its initial value and
// before the first process call.
using InitialValueObserver = void (*)();

void observe_initial_values(InitialValueObserver observer);
void observe_signal_updates(SignalObserver observer);
void observe_process_calls(ProcessObserver observer);

}  // namespace sim
