// Entity flipflop_tb and its architecture test: the routines, run-time
// information records and constants of the compiled unit, and the top-level
// objects that the runtime knows by name.
#pragma once

#include <cstdint>

#include "sim_rti.h"

extern "C" {

// Package slots of the top, filled by the runtime: std.standard, then
// ieee.std_logic_1164.
extern const sim_rti_head* __sim_top_RTIARRAY[2];

// Library records; std__RTI and ieee__RTI are declared in sim_ieee.h and
// work__RTI in flipflop.h.
extern const char std__RTISTR[];
extern const char ieee__RTISTR[];
extern const char work__RTISTR[];

// Source file of the unit: the entity and architecture records, the waits
// and the assertion locations of simulate.
extern const char work__flipflop_tb__FILENAME[];

// Entity flipflop_tb. Every routine but PKG_ELAB takes the instance record.
void work__flipflop_tb__PKG_ELAB(void);
void work__flipflop_tb__DECL_ELAB(void* instance);
void work__flipflop_tb__STMT_ELAB(void* instance);

extern const sim_rtin_block_filename work__flipflop_tb__RTI;
extern const sim_rti_head* const work__flipflop_tb__RTIARRAY[];
extern const char work__flipflop_tb__RTISTR[];

// The entity's last-analysed architecture, test.
extern const uint32_t work__flipflop_tb__LASTARCH__INSTSIZE;
void work__flipflop_tb__LASTARCH__DECL_ELAB(void* instance);
void work__flipflop_tb__LASTARCH__STMT_ELAB(void* instance);
void work__flipflop_tb__LASTARCH__DEFAULT_CONFIG(void* instance);

// Architecture test.
extern const uint32_t work__flipflop_tb__ARCH__test__INSTSIZE;
void work__flipflop_tb__ARCH__test__DECL_ELAB(void* instance);
void work__flipflop_tb__ARCH__test__STMT_ELAB(void* instance);
void work__flipflop_tb__ARCH__test__DEFAULT_CONFIG(void* instance);
void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void* instance);
void work__flipflop_tb__ARCH__test__simulate__PROC(void* instance);

extern const sim_rtin_block_filename work__flipflop_tb__ARCH__test__RTI;
extern const sim_rti_head* const work__flipflop_tb__ARCH__test__RTIARRAY[];
extern const char work__flipflop_tb__ARCH__test__RTISTR[];
extern const sim_rtin_object work__flipflop_tb__ARCH__test__s_d__RTI;
extern const char work__flipflop_tb__ARCH__test__s_d__RTISTR[];
extern const sim_rtin_object work__flipflop_tb__ARCH__test__s_e__RTI;
extern const char work__flipflop_tb__ARCH__test__s_e__RTISTR[];
extern const sim_rtin_object work__flipflop_tb__ARCH__test__s_q__RTI;
extern const char work__flipflop_tb__ARCH__test__s_q__RTISTR[];
extern const sim_rtin_instance work__flipflop_tb__ARCH__test__uut__RTI;
extern const char work__flipflop_tb__ARCH__test__uut__RTISTR[];
extern const sim_rtin_block work__flipflop_tb__ARCH__test__simulate__RTI;
extern const sim_rti_head* const
    work__flipflop_tb__ARCH__test__simulate__RTIARRAY[];
extern const char work__flipflop_tb__ARCH__test__simulate__RTISTR[];

}  // extern "C"
