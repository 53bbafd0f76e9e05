// Names the runtime computes from the records: path names of processes and
// instances, the IEEE 1164 logic type found through its package and
// library, and the walk's refusal of broken records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "elaborated_design.h"
#include "error_exit.h"
#include "hierarchy.h"
#include "ieee_types.h"
#include "path_names.h"
#include "processes.h"
#include "rti_context.h"
#include "sim_instance.h"
#include "sim_runtime.h"

namespace {

// The runtime keeps its names for the whole run; the test frees its own.
TEST(PathNames, NameEveryProcessFromTheTop) {
  // Called for its effect alone: the loop below reads sim::processes(), which is filled when the
  // design is elaborated.
  elaborated_design();
  std::vector<std::string> paths;
  for (const sim::Process* p : sim::processes()) {
    const char* path = sim::process_path(p->area, p->rti);
    paths.push_back(path);
    // The vector already holds its own copy of the characters, so the buffer can go. The cast is
    // needed because free takes a pointer to non-const.
    std::free(const_cast<char*>(path));
  }
  // The comparison is ordered: the three processes inside the instance uut come before simulate,
  // which belongs to the testbench around it. An instance reads as label@entity(architecture),
  // while the top has no label and so starts with its entity.
  const std::vector<std::string> expected = {
      ".flipflop_tb(test).uut@flipflop(rtl).store",
      ".flipflop_tb(test).uut@flipflop(rtl).P0",
      ".flipflop_tb(test).uut@flipflop(rtl).P1",
      ".flipflop_tb(test).simulate",
  };
  EXPECT_EQ(paths, expected);
}

TEST(PathNames, NameEveryInstanceFromTheTop) {
  ElaboratedDesign d = elaborated_design();
  static sim::Text paths[2];
  // The call appends, so each path gets a Text of its own that starts out empty.
  sim::append_instance_path(paths[0], d.tb);
  sim::append_instance_path(paths[1], d.ff);
  EXPECT_STREQ(paths[0].c_str(), ".flipflop_tb(test)");
  EXPECT_STREQ(paths[1].c_str(), ".flipflop_tb(test).uut@flipflop(rtl)");
}

TEST(IeeeType, IsTheTypeOfTheDesignsSignals) {
  elaborated_design();
  EXPECT_TRUE(sim::is_std_ulogic(work__flipflop_tb__ARCH__test__s_d__RTI.type));
  // The same name and shape outside the package is another type.
  constexpr sim_rtin_type_enum lookalike = {
      .common = {.kind = SIM_RTIK_TYPE_E8}, .name = "std_ulogic", .nbr = 9};
  // Kind, name and literal count all agree with the real type. What differs is that no registered
  // package holds this record, so a check by name and shape alone would fail here.
  EXPECT_FALSE(sim::is_std_ulogic(&lookalike.common));
  // A declaration without a type has none of the package's.
  EXPECT_FALSE(sim::is_std_ulogic(nullptr));
}

// Where the package holding a type "std_ulogic" and its subtype sits. Each
// case registers it in a top of its own beside a package "standard" of
// "std", without elaborating the design.
struct Placement {
  const char* name;
  // Varied so that a parent with the right name but the wrong kind is refused: a package called
  // "ieee" is not the library.
  uint8_t parent_kind;  // of the record above the package
  const char* parent;
  const char* package;
  // The answer expected for both the type and its subtype.
  bool recognised;
  bool first = false;      // in the first slot, before "standard"
  // When false, the package lists only std_logic. That subtype still points to std_ulogic through
  // its basetype, yet neither may be recognised, so the type itself has to be among the package's
  // children.
  bool holds_type = true;  // holds the type, not only its subtype
};

// GoogleTest finds this overload through the argument's type, so it has to stay in the namespace
// of Placement. Without it a failing case would show the parameter as raw bytes.
void PrintTo(const Placement& p, std::ostream* os) {
  *os << p.package << " under " << p.parent;
}

// The first string of each entry becomes part of a test name, so it must be unique and made only
// of letters, digits and underscores.
const Placement placements[] = {
    {"StdLogic1164OfIeee", SIM_RTIK_LIBRARY, "ieee", "std_logic_1164", true},
    {"StdLogic1164OfWork", SIM_RTIK_LIBRARY, "work", "std_logic_1164", false},
    {"OtherOfIeee", SIM_RTIK_LIBRARY, "ieee", "other", false},
    {"StdLogic1164UnderAPackageIeee", SIM_RTIK_PACKAGE, "ieee",
     "std_logic_1164", false},
    {"StdLogic1164OfIeeeFirst", SIM_RTIK_LIBRARY, "ieee", "std_logic_1164",
     true, true},
    {"StdLogic1164WithoutTheType", SIM_RTIK_LIBRARY, "ieee", "std_logic_1164",
     false, false, false},
};

// The records of the test's own top; the placed package and its parent are
// filled by each case.
const sim_rti_head* package_slots[2];
constexpr sim_rtin_block_filename no_design = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1}}};
constexpr sim_rtin_library std_library = {.common = {.kind = SIM_RTIK_LIBRARY},
                                          .name = "std"};
constexpr sim_rtin_block_filename standard = {
    .block = {.common = {.kind = SIM_RTIK_PACKAGE},
              .name = "standard",
              .parent = &std_library.common}};
constexpr sim_rtin_type_enum std_ulogic = {
    .common = {.kind = SIM_RTIK_TYPE_E8}, .name = "std_ulogic", .nbr = 9};
constexpr sim_rtin_subtype_scalar std_logic = {
    .common = {.kind = SIM_RTIK_SUBTYPE_SCALAR},
    .name = "std_logic",
    .basetype = &std_ulogic.common};
// The null at the end is not counted: nbr_child is 2 for this array and 1 for the next.
constexpr const sim_rti_head* logic_types[] = {&std_ulogic.common,
                                               &std_logic.common, nullptr};
constexpr const sim_rti_head* logic_subtype[] = {&std_logic.common, nullptr};
// Rewritten by each case. Both records have static storage because the registered top keeps
// pointing to them through package_slots after the test body returns.
sim_rtin_library package_parent;
sim_rtin_block_filename package;

class IeeeTypePlacement : public testing::TestWithParam<Placement> {};

TEST_P(IeeeTypePlacement, IsRecognisedOnlyInStdLogic1164OfIeee) {
  const Placement& p = GetParam();
  package_parent = {.common = {.kind = p.parent_kind}, .name = p.parent};
  package = {.block = {.common = {.kind = SIM_RTIK_PACKAGE},
                       .name = p.package,
                       .parent = &package_parent.common,
                       .nbr_child = p.holds_type ? 2u : 1u,
                       .children = p.holds_type ? logic_types : logic_subtype}};
  // The top has to be registered before the packages, since they go into the slots it brings. The
  // 2 is the size of package_slots and matches the two packages added below.
  __sim_rti_add_top(2, package_slots, &no_design.block.common, nullptr);
  // With first set, the placed package takes slot 0 and "standard" slot 1; otherwise they swap. A
  // search that skips the first slot, or stops after it, fails one of the two orders.
  if (!p.first) __sim_rti_add_package(&standard.block.common);
  __sim_rti_add_package(&package.block.common);
  if (p.first) __sim_rti_add_package(&standard.block.common);
  // The same two records are asked about in every case while the expected answer changes, so an
  // answer remembered from an earlier top would show up as a failure.
  EXPECT_EQ(sim::is_std_ulogic(&std_ulogic.common), p.recognised);
  EXPECT_EQ(sim::is_std_ulogic(&std_logic.common), p.recognised);
}

INSTANTIATE_TEST_SUITE_P(Packages, IeeeTypePlacement,
                         testing::ValuesIn(placements),
                         [](const auto& test) { return test.param.name; });

// Records that break the walk's rules end the run as an internal error, a
// fault of the runtime's input rather than the simulation's failure.
constexpr sim_rtin_block_filename entity = {
    .block = {.common = {.kind = SIM_RTIK_ENTITY, .depth = 1}, .name = "ent"}};
// Has a name and a parent, so that the loc of 8 is the only thing wrong with it.
constexpr sim_rtin_block_filename architecture_at_8 = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "arch",
              .loc = 8,
              .parent = &entity.block.common}};
// Stands in for the memory of an instance. It is 32 bytes of zeros, so the offsets 8 and 16 used
// below lie inside it and any pointer read from it is null.
uint64_t instance_record[4];

// Records whose pointers lead nowhere: each names itself, or is nameless.
constexpr sim_rtin_block_filename orphan = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "orphan",
              .nbr_child = 1}};
constexpr const sim_rti_head* null_child[] = {nullptr};
// Has an array of children, unlike orphan, which counts one child without an array. This way the
// null entry is reached rather than the missing array.
constexpr sim_rtin_block process_with_null_child = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2},
    .name = "p",
    .parent = &orphan.block.common,
    .nbr_child = 1,
    .children = null_child};
constexpr sim_rtin_block loose_process = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2}, .name = "lost"};
constexpr sim_rtin_object unelaborated = {
    .common = {.kind = SIM_RTIK_SIGNAL, .depth = 1}, .name = "s"};
constexpr sim_rtin_object nameless = {
    .common = {.kind = SIM_RTIK_SIGNAL, .depth = 1}};
// Lacks both its parent and its unit, and so serves two cases, one for each link.
constexpr sim_rtin_instance loose_statement = {
    .common = {.kind = SIM_RTIK_INSTANCE, .depth = 1}, .name = "u"};
constexpr sim_rtin_type_enum unnamed_literals = {
    .common = {.kind = SIM_RTIK_TYPE_E8}, .name = "e", .nbr = 2};
// Literal 0 is present and literal 1 is null, so the case has to ask for index 1.
constexpr const char* null_literal[] = {"a", nullptr};
constexpr sim_rtin_type_enum literal_missing = {
    .common = {.kind = SIM_RTIK_TYPE_E8},
    .name = "e",
    .nbr = 2,
    .names = null_literal};
// An instance record that names no architecture, and one whose parent link
// names no statement.
uint64_t unbound_record[2];
sim_link_pair statementless_link;
// The architecture and the link are both set, so the walk gets as far as the link, whose fields
// are all null.
sim_instance_head statementless_record = {.rti = &architecture_at_8.block,
                                          .parent = &statementless_link};

struct BrokenRecord {
  const char* what;
  // A plain function pointer, which only a lambda without captures converts to. The records the
  // walks use therefore live at namespace scope.
  void (*walk)();
  const char* message;
};

// The kind numbers in the messages are the values of the SIM_RTIK_ constants, for example 4 for an
// entity, 5 for an architecture and 6 for a process. Renumbering those constants changes the
// expected texts.
const BrokenRecord broken_records[] = {
    {"architecture with a loc",
     [] {
       sim::parent_context({instance_record, &architecture_at_8.block});
     },
     "internal error: architecture arch has loc 8"},
    {"object deeper than its context",
     [] {
       // The object is said to sit at depth 2, but the context starts at an entity of depth 1, and
       // going outward only leads to smaller depths.
       sim::object_address({instance_record, &entity.block}, 2, 16);
     },
     "internal error: object of depth 2 in block ent of depth 1"},
    {"parent of an entity",
     [] {
       sim::parent_context({instance_record, &entity.block});
     },
     "internal error: no parent context for record ent of kind 4"},
    {"architecture without its entity",
     [] {
       sim::parent_context({instance_record, &orphan.block});
     },
     "internal error: record orphan of kind 5 has no parent"},
    {"process without its architecture",
     [] {
       sim::parent_context({instance_record, &loose_process});
     },
     "internal error: record lost of kind 6 has no parent"},
    {"entity without its library", [] { sim::rti_parent(&entity.block); },
     "internal error: record ent of kind 4 has no parent"},
    {"statement without its block", [] { sim::rti_parent(&loose_statement); },
     "internal error: record u of kind 12 has no parent"},
    {"statement without its unit",
     [] { sim::instantiated_unit(&loose_statement); },
     "internal error: record u of kind 12 has no unit"},
    {"children without their array", [] { sim::rti_child(&orphan.block, 0); },
     "internal error: record orphan of kind 5 has children but no array of "
     "them"},
    {"a null child", [] { sim::rti_child(&process_with_null_child, 0); },
     "internal error: record p of kind 6 has a null child"},
    {"a declaration without its name", [] { sim::rti_name(&nameless); },
     "internal error: record of kind 16 has no name"},
    {"a unit without its file name", [] { sim::rti_filename(&orphan); },
     "internal error: record orphan of kind 5 has no file name"},
    {"literals without their array",
     [] { sim::rti_literal(&unnamed_literals, 0); },
     "internal error: record e of kind 25 has literals but no array of them"},
    {"a null literal", [] { sim::rti_literal(&literal_missing, 1); },
     "internal error: record e of kind 25 has a null literal"},
    {"an instance record without its architecture",
     [] { sim::record_context(unbound_record); },
     "internal error: an instance record names no architecture"},
    {"an instance link without its statement",
     [] {
       // Both are outputs that stay unset, since the call is expected to end the run.
       sim::rti_context parent;
       const sim_rtin_instance* statement;
       sim::enclosing_instance(&statementless_record, &parent, &statement);
     },
     "internal error: an instance link names no statement"},
    {"a top without its instance record",
     [] {
       // The last argument is the top's instance record. It is null here, and top_context cannot
       // form a context without it.
       __sim_rti_add_top(0, nullptr, &orphan.block.common, nullptr);
       sim::top_context();
     },
     "internal error: no top instance record"},
    {"a signal declared but not elaborated",
     [] {
       sim::declared_signal({instance_record, &orphan.block}, &unelaborated);
     },
     "internal error: signal s has no handle"},
};

TEST(BrokenRecords, AreInternalErrorsThatEndTheRun) {
  for (const BrokenRecord& r : broken_records) {
    SCOPED_TRACE(r.what);
    // The expected text starts at ":error: ", leaving out the program name before it, and ends
    // with a newline and $, so nothing may follow the message.
    expect_error_exit(r.walk, std::string(":error: ") + r.message + "\n$");
  }
}

}  // namespace
