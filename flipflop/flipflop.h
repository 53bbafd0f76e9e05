// Entity flipflop and its architecture rtl: the routines, run-time
// information records and constants of the compiled unit.
#pragma once

#include <cstdint>

#include "sim_rti.h"

extern "C" {

// Library work's record; the top-level unit supplies it.
extern const sim_rtin_library work__RTI;

// Source file of the unit, named by the entity and architecture records.
extern const char work__flipflop__FILENAME[];

// Entity flipflop. Every routine but PKG_ELAB takes the instance record.
void work__flipflop__PKG_ELAB(void);
void work__flipflop__DECL_ELAB(void* instance);
void work__flipflop__STMT_ELAB(void* instance);

extern const sim_rtin_block_filename work__flipflop__RTI;
extern const sim_rti_head* const work__flipflop__RTIARRAY[];
extern const char work__flipflop__RTISTR[];
extern const sim_rtin_object work__flipflop__d__RTI;
extern const char work__flipflop__d__RTISTR[];
extern const sim_rtin_object work__flipflop__e__RTI;
extern const char work__flipflop__e__RTISTR[];
extern const sim_rtin_object work__flipflop__q__RTI;
extern const char work__flipflop__q__RTISTR[];
extern const sim_rtin_object work__flipflop__q_n__RTI;
extern const char work__flipflop__q_n__RTISTR[];

// The entity's last-analysed architecture, rtl.
extern const uint32_t work__flipflop__LASTARCH__INSTSIZE;
void work__flipflop__LASTARCH__DECL_ELAB(void* instance);
void work__flipflop__LASTARCH__STMT_ELAB(void* instance);
void work__flipflop__LASTARCH__DEFAULT_CONFIG(void* instance);

// Architecture rtl.
extern const uint32_t work__flipflop__ARCH__rtl__INSTSIZE;
void work__flipflop__ARCH__rtl__DECL_ELAB(void* instance);
void work__flipflop__ARCH__rtl__STMT_ELAB(void* instance);
void work__flipflop__ARCH__rtl__DEFAULT_CONFIG(void* instance);

void work__flipflop__ARCH__rtl__store__PROC(void* instance);
void work__flipflop__ARCH__rtl__P0__PROC(void* instance);
void work__flipflop__ARCH__rtl__P1__PROC(void* instance);

extern const sim_rtin_block_filename work__flipflop__ARCH__rtl__RTI;
extern const sim_rti_head* const work__flipflop__ARCH__rtl__RTIARRAY[];
extern const char work__flipflop__ARCH__rtl__RTISTR[];
extern const sim_rtin_object work__flipflop__ARCH__rtl__state__RTI;
extern const char work__flipflop__ARCH__rtl__state__RTISTR[];
extern const sim_rtin_block work__flipflop__ARCH__rtl__store__RTI;
extern const sim_rti_head* const work__flipflop__ARCH__rtl__store__RTIARRAY[];
extern const char work__flipflop__ARCH__rtl__store__RTISTR[];
extern const sim_rtin_block work__flipflop__ARCH__rtl__P0__RTI;
extern const sim_rti_head* const work__flipflop__ARCH__rtl__P0__RTIARRAY[];
extern const char work__flipflop__ARCH__rtl__P0__RTISTR[];
extern const sim_rtin_block work__flipflop__ARCH__rtl__P1__RTI;
extern const sim_rti_head* const work__flipflop__ARCH__rtl__P1__RTIARRAY[];
extern const char work__flipflop__ARCH__rtl__P1__RTISTR[];

}  // extern "C"
