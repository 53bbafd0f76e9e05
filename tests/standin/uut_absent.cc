// Stand-in for instance uut that instantiates nothing, so nothing drives s_q.
#include "flipflop_tb.h"

extern "C" void work__flipflop_tb__ARCH__test__uut__COMP_ELAB(void*) {}
