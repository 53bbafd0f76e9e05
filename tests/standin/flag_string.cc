// A design that elaborates nothing and carries the flag string STANDIN_FLAGS,
// to show what the runtime makes of the string before the entry runs.
#include <cstdio>

#include "sim_design.h"

extern "C" {
const char __sim_flag_string[] = STANDIN_FLAGS;
void __sim_ELABORATE(void) { std::puts("elaborated"); }
}
