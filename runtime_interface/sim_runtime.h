// Operations of the simulation runtime that compiled design code calls.
#pragma once

#include <cstdint>

#include "sim_location.h"
#include "sim_rti.h"
#include "sim_signal.h"
#include "sim_types.h"

// A process body; its argument is the instance record given at registration.
using sim_process_body = void (*)(void* instance);

extern "C" {

// Elaboration services.
void* __sim_malloc0(uint32_t size);
// TOP becomes the parent of the runtime's top record and the registered packages its children. The
// elements of PKGS are not const, unlike the records they point to.
void __sim_rti_add_top(uint32_t max_pkg, const sim_rti_head** pkgs,
                       const sim_rti_head* top, void* instance);
void __sim_rti_add_package(const sim_rti_head* pkg);
void __sim_init_top_generics(void);

// Signals.
void __sim_signal_name_rti(const sim_rti_head* object,
                           const sim_rti_head* block, void* instance);
// DATA is handed back to RESOLVER as its first argument, so it must stay valid as long as the
// signal can be resolved.
sim_signal* __sim_create_signal_e8(uint8_t* value, sim_resolver resolver,
                                   void* data);
void __sim_signal_init_e8(sim_signal* signal, uint8_t value);
void __sim_signal_merge_rti(sim_signal* signal, const sim_rti_head* port);
// SLOT is the byte that direct_signal_assign later stores into, so it must outlive the signal's
// use.
void __sim_signal_add_direct_driver(sim_signal* signal, uint8_t* slot);
// Takes no value: the caller must have stored it in the driver slot first, as direct_signal_assign
// does.
void __sim_signal_direct_assign(sim_signal* signal);

// Processes.
void __sim_process_register(void* instance, sim_process_body body,
                            const sim_rti_head* rti, void* area);
void __sim_sensitized_process_register(void* instance, sim_process_body body,
                                       const sim_rti_head* rti, void* area);
// No process is named in the call, so its place in the sequence of calls matters.
void __sim_process_add_sensitivity(sim_signal* signal);
void __sim_process_wait_timeout(sim_time delay, const char* filename,
                                int32_t line);
void __sim_process_wait_exit(void);

// Reports.
void __sim_assert_failed(const char* message, int32_t severity,
                         const sim_location* location);
// Never returns, so the compiler may drop whatever follows a call.
[[noreturn]] void __sim_program_error(const char* filename, int32_t line,
                                      int32_t code);

}  // extern "C"
