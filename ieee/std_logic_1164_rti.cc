// Run-time information records of package ieee.std_logic_1164 and of the
// two types that the design uses, std_ulogic and std_logic.
#include <iterator>

#include "sim_ieee.h"
#include "sim_types.h"

namespace {

const char package_name[] = "std_logic_1164";
const char package_filename[] = "std_logic_1164.vhdl";
const char std_ulogic_name[] = "std_ulogic";
const char std_logic_name[] = "std_logic";

// The order is that of the value bytes, as in the columns of the tables in std_logic_1164.cc: byte
// 2 is '0', so its text stands third.
const char* const std_ulogic_literals[] = {"'U'", "'X'", "'0'", "'1'", "'Z'",
                                           "'W'", "'L'", "'H'", "'-'"};
// Guards the count only: a literal missing or added stops the build, while two swapped ones would
// pass and be shown wrongly.
static_assert(std::size(std_ulogic_literals) == sim_std_ulogic_count);

// std_logic is std_ulogic resolved: 'U' to '-'.
const sim_range_e8 std_logic_range = {
    .left = SIM_U, .right = SIM_DC, .dir = SIM_DIR_TO};

// A null ends the list. It is not counted in nbr_child, so a type added here needs that number
// raised too.
const sim_rti_head* const package_children[] = {
    &ieee__std_logic_1164__std_ulogic__RTI.common,
    &ieee__std_logic_1164__std_logic__RTI.common, nullptr};

}  // namespace

extern "C" const sim_rtin_block_filename ieee__std_logic_1164__RTI = {
    .block = {.common = {.kind = SIM_RTIK_PACKAGE,
                         .depth = 0,
                         .mode = 0,
                         .max_depth = 0},
              .name = package_name,
              .loc = 0,
              .linecol = 0,
              .parent = &ieee__RTI.common,
              .nbr_child = 2,
              .children = package_children},
    .filename = package_filename};

// Nine literals, counted from the array so that nbr follows it.
extern "C" const sim_rtin_type_enum ieee__std_logic_1164__std_ulogic__RTI = {
    .common = {.kind = SIM_RTIK_TYPE_E8, .depth = 0, .mode = 0, .max_depth = 0},
    .name = std_ulogic_name,
    .nbr = std::size(std_ulogic_literals),
    .names = std_ulogic_literals};

// Holds no literals of its own: basetype leads to the std_ulogic record, which has them, and range
// spans all nine positions.
extern "C" const sim_rtin_subtype_scalar ieee__std_logic_1164__std_logic__RTI =
    {.common = {.kind = SIM_RTIK_SUBTYPE_SCALAR,
                .depth = 0,
                .mode = 0,
                .max_depth = 0},
     .name = std_logic_name,
     .basetype = &ieee__std_logic_1164__std_ulogic__RTI.common,
     .range = &std_logic_range};
