// The compiled ieee.std_logic_1164: its elaboration and its tables.
#include <gtest/gtest.h>

#include "flipflop.h"
#include "ieee_types.h"
#include "package_top.h"
#include "sim_ieee.h"
#include "sim_rti_top.h"
#include "sim_runtime.h"

namespace {

// A character's position is its std_logic code: 'U' is 0, '0' is 2, '-' is 8.
constexpr const char* names = "UX01ZWLH-";

uint8_t code(char literal) {
  return uint8_t(std::string_view(names).find(literal));
}

TEST(StdLogic1164, IsElaboratedOnceByTheFirstPackageRoutine) {
  const sim_rti_head* const* slots = register_package_top();
  // Registering the packages must not elaborate them; the flag may change only with the call
  // below.
  EXPECT_EQ(ieee__std_logic_1164__ELABORATED, 0);
  work__flipflop__PKG_ELAB();
  EXPECT_EQ(ieee__std_logic_1164__ELABORATED, 1);
  EXPECT_EQ(sim_rti_top.nbr_child, 1u);
  EXPECT_EQ(slots[0], &ieee__std_logic_1164__RTI.block.common);
  // Neither a second call through the dependent package nor a direct one may add the package to
  // the top again, which would make the count 2.
  work__flipflop__PKG_ELAB();
  ieee__std_logic_1164__ELAB_BODY();
  EXPECT_EQ(sim_rti_top.nbr_child, 1u);
}

// Weak and strong levels count alike: 'L' to 'H' rises, but 'H' to '1' does not, as both are
// already one. Without an event even '0' to '1' is no edge.
TEST(StdLogic1164, RisingEdgeNeedsAnEventFromZeroToOne) {
  struct Case {
    char last, value;
    bool event, rising;
  } cases[] = {
      {'0', '1', true, true},   {'L', '1', true, true},
      {'0', 'H', true, true},   {'L', 'H', true, true},
      {'0', '1', false, false}, {'U', '1', true, false},
      {'X', '1', true, false},  {'Z', '1', true, false},
      {'W', 'H', true, false},  {'-', '1', true, false},
      {'H', '1', true, false},  {'1', 'H', true, false},
      {'1', '0', true, false},  {'0', 'Z', true, false},
      {'U', '0', true, false},  {'0', 'U', true, false},
      {'0', 'X', true, false},  {'0', 'W', true, false},
      {'0', 'L', true, false},  {'0', '-', true, false},
  };
  for (const Case& c : cases) {
    // Zeroed first, so that the result depends only on the two fields set here and the value
    // passed in.
    sim_signal s = {};
    s.last_value.e8 = code(c.last);
    s.event = c.event;
    EXPECT_EQ(ieee__std_logic_1164__rising_edge(code(c.value), &s), c.rising)
        << c.last << " to " << c.value << (c.event ? "" : " without event");
  }
}

TEST(StdLogic1164, NotOfEachValue) {
  // Indexed by code: 'L' is 6 and inverse[6] is '1', so weak levels come out strong, while 'Z',
  // 'W' and '-' become 'X'.
  constexpr const char* inverse = "UX10XX10X";
  for (int v = 0; v < 9; ++v)
    EXPECT_EQ(ieee__std_logic_1164__notO1(uint8_t(v)), code(inverse[v]))
        << names[v];
}

// Covers what the table of pairs cannot: no source gives 'Z', and a single source passes
// unchanged, so "-" stays '-' although two of them give 'X'. For three sources, "ZLH" follows the
// pairs in turn: 'Z' with 'L' is 'L', and 'L' with 'H' is 'W'.
TEST(StdLogic1164, ResolvedCombinesTheSources) {
  register_package_top();
  ieee__std_logic_1164__ELAB_BODY();  // fills the table
  struct Case {
    const char* sources;
    char result;
  } cases[] = {
      {"", 'Z'},    {"0", '0'},   {"-", '-'},  {"U", 'U'},
      {"01", 'X'},  {"LH", 'W'},  {"Z1", '1'}, {"0L", '0'},
      {"U0", 'U'},  {"1U", 'U'},  {"-0", 'X'}, {"ZZ", 'Z'},
      {"ZLH", 'W'}, {"HZH", 'H'}, {"W1", '1'}, {"X0", 'X'},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> values;
    for (const char* p = c.sources; *p; ++p) values.push_back(code(*p));
    sim_signal s = {};
    // The result is read from the signal's driving value, not returned. For the empty case the
    // count is 0 and the data pointer may be null.
    ieee__std_logic_1164__resolved_RESOLV(nullptr, &s, values.data(),
                                          uint32_t(values.size()));
    EXPECT_EQ(s.driving_value.e8, code(c.result)) << '"' << c.sources << '"';
  }
}

// Two sources resolve as resolution_table of IEEE 1164 has it, row by the
// first source, column by the second.
TEST(StdLogic1164, ResolvedPairsFollowTheStandardTable) {
  register_package_top();
  ieee__std_logic_1164__ELAB_BODY();
  // Both indexes are codes: '0' with 'L' is rows[2][6], which is '0'. The table is symmetric, so
  // the order of the two sources does not matter.
  constexpr const char* rows[] = {
      "UUUUUUUUU",  // U
      "UXXXXXXXX",  // X
      "UX0X0000X",  // 0
      "UXX11111X",  // 1
      "UX01ZWLHX",  // Z
      "UX01WWWWX",  // W
      "UX01LWLWX",  // L
      "UX01HWWHX",  // H
      "UXXXXXXXX",  // -
  };
  for (int a = 0; a < 9; ++a) {
    for (int b = 0; b < 9; ++b) {
      const uint8_t values[] = {uint8_t(a), uint8_t(b)};
      sim_signal s = {};
      ieee__std_logic_1164__resolved_RESOLV(nullptr, &s, values, 2);
      EXPECT_EQ(s.driving_value.e8, code(rows[a][b]))
          << names[a] << " with " << names[b];
    }
  }
}

// The values of an object are those of an enumeration type: the type itself
// or a scalar subtype's base; any other type, and none, has no enumeration.
TEST(StdLogic1164, TypesGiveTheirEnumerationType) {
  const sim_rtin_type_enum* std_ulogic = &ieee__std_logic_1164__std_ulogic__RTI;
  const sim_rti_head* std_logic = &ieee__std_logic_1164__std_logic__RTI.common;
  const sim_rtin_subtype_scalar no_base = {
      .common = {.kind = SIM_RTIK_SUBTYPE_SCALAR}, .name = "no_base"};
  // Its base is itself a subtype, not an enumeration, and the expected result is null: the lookup
  // goes one step down and does not follow a chain.
  const sim_rtin_subtype_scalar of_subtype = {
      .common = {.kind = SIM_RTIK_SUBTYPE_SCALAR},
      .name = "of_subtype",
      .basetype = std_logic};
  // The expected enumerations are compared by address, so std_logic must lead to the very record
  // of std_ulogic, not to an equal one.
  struct Case {
    const sim_rti_head* type;
    const sim_rtin_type_enum* enumeration;
  } cases[] = {
      {&std_ulogic->common, std_ulogic},
      {std_logic, std_ulogic},
      {&ieee__std_logic_1164__RTI.block.common, nullptr},
      {&no_base.common, nullptr},
      {&of_subtype.common, nullptr},
      {nullptr, nullptr},
  };
  // The index printed on failure tells the cases apart, since two of them differ only in their
  // base type.
  for (const Case& c : cases)
    EXPECT_EQ(sim::enum_type(c.type), c.enumeration) << &c - cases;
}

// What the RTI dump's listing of these records does not show: packages nest
// nothing, and the types are named and scalar, with no mode bit.
TEST(StdLogic1164, RecordHeadsHoldNoModeNorDepth) {
  // Packages and types share the common head, so one loop can check records of different kinds.
  for (const sim_rti_head* head :
       {&std__standard__RTI.block.common,
        &ieee__std_logic_1164__RTI.block.common,
        &ieee__std_logic_1164__std_ulogic__RTI.common,
        &ieee__std_logic_1164__std_logic__RTI.common}) {
    EXPECT_EQ(head->mode, 0) << unsigned(head->kind);
    EXPECT_EQ(head->max_depth, 0) << unsigned(head->kind);
  }
}

}  // namespace
