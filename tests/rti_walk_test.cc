// The design's RTI records as the runtime walks them from the top: each
// record agrees with the records it links to and with the instance records
// that elaboration fills (the records' own values are the golden listing of
// the RTI dump test).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "elaborated_design.h"
#include "hierarchy.h"
#include "processes.h"
#include "signals.h"
#include "sim_ieee.h"
#include "sim_rti_top.h"
#include "sim_runtime.h"

namespace {

// Child count and array agree: that many records, then a null.
void expect_children(const sim_rtin_block& b) {
  ASSERT_NE(b.children, nullptr) << b.name;
  for (uint32_t i = 0; i < b.nbr_child; ++i)
    EXPECT_NE(b.children[i], nullptr) << b.name << " child " << i;
  EXPECT_EQ(b.children[b.nbr_child], nullptr) << b.name << ": no null after";
}

// The fourth byte of every head is 0.
void expect_head(const sim_rti_head& h, const char* name) {
  EXPECT_EQ(h.max_depth, 0) << name;
  EXPECT_EQ(h.padding, 0u) << name;
}

// Walks every record reachable from the top and the instance record of
// each architecture it reaches.
class RecordWalk {
 public:
  RecordWalk() {
    for (sim::Signal* s : sim::signals()) created_.insert(&s->pub);
  }

  void unit(const void* record) {
    auto* head = static_cast<const sim_instance_head*>(record);
    const sim_rtin_block& architecture = *head->rti;
    SCOPED_TRACE(architecture.name);
    expect_head(architecture.common, architecture.name);
    EXPECT_EQ(architecture.common.kind, SIM_RTIK_ARCHITECTURE);
    EXPECT_EQ(architecture.loc, 0u);
    expect_children(architecture);
    const auto& entity =
        *reinterpret_cast<const sim_rtin_block*>(architecture.parent);
    EXPECT_EQ(entity.common.kind, SIM_RTIK_ENTITY);
    EXPECT_EQ(entity.loc, 0u);
    EXPECT_EQ(entity.parent->kind, SIM_RTIK_LIBRARY);
    expect_children(entity);
    for (uint32_t i = 0; i < entity.nbr_child; ++i)
      object(record, entity, as<sim_rtin_object>(entity.children[i]));
    for (uint32_t i = 0; i < architecture.nbr_child; ++i) {
      const sim_rti_head* child = architecture.children[i];
      switch (child->kind) {
        case SIM_RTIK_SIGNAL:
          object(record, architecture, as<sim_rtin_object>(child));
          break;
        case SIM_RTIK_PROCESS:
          process(record, architecture, as<sim_rtin_block>(child));
          break;
        case SIM_RTIK_INSTANCE:
          instance(record, architecture, as<sim_rtin_instance>(child));
          break;
        default:
          ADD_FAILURE() << "child of kind " << int(child->kind);
      }
    }
  }

  size_t signals_seen() const { return seen_.size(); }
  size_t processes_seen() const { return processes_; }

 private:
  template <class Shape>
  static const Shape& as(const sim_rti_head* rti) {
    return *reinterpret_cast<const Shape*>(rti);
  }

  // The handle word at its loc holds a signal that elaboration created, and
  // the word after it the place where that signal's value is kept: right
  // after the handle for a signal, through the value pointer for a port.
  void object(const void* record, const sim_rtin_block& block,
              const sim_rtin_object& o) {
    expect_head(o.common, o.name);
    EXPECT_EQ(o.common.depth, block.common.depth) << o.name;
    EXPECT_EQ(o.type, &ieee__std_logic_1164__std_logic__RTI.common) << o.name;
    const sim_signal* handle =
        *static_cast<sim_signal* const*>(at(record, o.loc));
    EXPECT_EQ(created_.count(handle), 1u) << o.name;
    seen_.insert(handle);
    const void* value = at(record, o.loc + 8);
    if (o.common.kind == SIM_RTIK_PORT)
      value = *static_cast<const uint8_t* const*>(value);
    EXPECT_EQ(handle->value_ptr, value) << o.name;
  }

  // Registered once, on this record, with the area at its loc.
  void process(const void* record, const sim_rtin_block& architecture,
               const sim_rtin_block& p) {
    expect_head(p.common, p.name);
    EXPECT_EQ(p.parent, &architecture.common) << p.name;
    EXPECT_EQ(p.common.depth, architecture.common.depth + 1) << p.name;
    expect_children(p);
    int registered = 0;
    for (const sim::Process* r : sim::processes()) {
      if (r->rti != &p.common || r->instance != record) continue;
      ++registered;
      EXPECT_EQ(r->area, at(record, p.loc)) << p.name;
    }
    EXPECT_EQ(registered, 1) << p.name;
    ++processes_;
  }

  // The link pair at its loc holds the child's record and this statement;
  // the child's parent link is that pair; the unit named is the entity the
  // child's architecture belongs to.
  void instance(const void* record, const sim_rtin_block& architecture,
                const sim_rtin_instance& i) {
    expect_head(i.common, i.name);
    EXPECT_EQ(i.parent, &architecture.common) << i.name;
    EXPECT_EQ(i.common.depth, architecture.common.depth) << i.name;
    auto* link = static_cast<const sim_link_pair*>(at(record, i.loc));
    EXPECT_EQ(link->statement, &i) << i.name;
    ASSERT_NE(link->instance, nullptr) << i.name;
    auto* child = static_cast<const sim_instance_head*>(link->instance);
    EXPECT_EQ(child->parent, link) << i.name;
    EXPECT_EQ(i.instance, child->rti->parent) << i.name;
    unit(child);
  }

  std::set<const sim_signal*> created_;
  std::set<const sim_signal*> seen_;
  size_t processes_ = 0;
};

TEST(RtiRecords, AgreeWithEachOtherAndWithTheInstanceRecords) {
  elaborated_design();
  RecordWalk walk;
  walk.unit(sim_rti_top_instance);
  EXPECT_EQ(sim_rti_top.parent,
            &static_cast<const sim_instance_head*>(sim_rti_top_instance)
                 ->rti->common);
  // Every signal and process is reached.
  EXPECT_EQ(walk.signals_seen(), sim::signals().count);
  EXPECT_EQ(walk.processes_seen(), sim::processes().count);
  // The top's children are the design's package slots, which end at their
  // count, without a null.
  EXPECT_LE(sim_rti_top.nbr_child, max_top_pkg);
  for (uint32_t i = 0; i < sim_rti_top.nbr_child; ++i) {
    auto* package =
        reinterpret_cast<const sim_rtin_block*>(sim_rti_top.children[i]);
    EXPECT_EQ(package->common.kind, SIM_RTIK_PACKAGE);
    EXPECT_EQ(package->parent->kind, SIM_RTIK_LIBRARY);
    expect_children(*package);
  }
}

// The line-and-column words of records of each unit, as stored, and the
// line and column read from them.
TEST(RtiRecords, HoldLineAndColumnInOneWord) {
  struct Row {
    const char* record;
    uint32_t linecol;
    uint32_t word, line, col;
  } rows[] = {
      {"entity flipflop", work__flipflop__RTI.block.linecol, 0x408, 4, 8},
      {"port d", work__flipflop__d__RTI.linecol, 0x610, 6, 16},
      {"architecture rtl", work__flipflop__ARCH__rtl__RTI.block.linecol, 0xD0E,
       13, 14},
      {"architecture test", work__flipflop_tb__ARCH__test__RTI.block.linecol,
       0x70E, 7, 14},
      {"signal s_q", work__flipflop_tb__ARCH__test__s_q__RTI.linecol, 0x819, 8,
       25},
      {"process simulate", work__flipflop_tb__ARCH__test__simulate__RTI.linecol,
       0x1108, 17, 8},
      {"instance uut", work__flipflop_tb__ARCH__test__uut__RTI.linecol, 0xA08,
       10, 8},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.linecol, r.word) << r.record;
    EXPECT_EQ(sim_linecol_line(r.linecol), r.line) << r.record;
    EXPECT_EQ(sim_linecol_col(r.linecol), r.col) << r.record;
  }
}

// Up from the flip-flop: the parent link less the statement's loc is the
// testbench record, and the word after it holds the statement's record.
TEST(RtiWalk, UpFromTheFlipflopThroughItsParentLink) {
  ElaboratedDesign d = elaborated_design();
  const sim_link_pair* link = d.ff->head.parent;
  const sim_rtin_instance* uut = link->statement;
  EXPECT_EQ(uut, &work__flipflop_tb__ARCH__test__uut__RTI);
  EXPECT_EQ(reinterpret_cast<const char*>(link) - uut->loc,
            reinterpret_cast<const char*>(d.tb));
  EXPECT_EQ(d.tb->head.parent, nullptr);  // the top
}

// Before its elaboration an instantiation statement has no context: its
// link pair is still zero.
TEST(RtiWalk, InstanceHasNoContextBeforeItsElaboration) {
  elaborated_design();  // the packages, elaborated once
  auto* tb = static_cast<flipflop_tb_record*>(
      __sim_malloc0(work__flipflop_tb__ARCH__test__INSTSIZE));
  const auto& uut = work__flipflop_tb__ARCH__test__uut__RTI;
  auto* link = static_cast<const sim_link_pair*>(at(tb, uut.loc));
  EXPECT_EQ(link->instance, nullptr);
  work__flipflop_tb__ARCH__test__DECL_ELAB(tb);
  ASSERT_NE(link->instance, nullptr);
  EXPECT_EQ(*static_cast<const sim_rtin_block* const*>(link->instance),
            &work__flipflop__ARCH__rtl__RTI.block);
}

// An architecture that opens with a process: the walk reaches every child,
// the first one included.
constexpr sim_rtin_block first_process = {
    .common = {.kind = SIM_RTIK_PROCESS, .depth = 2}, .name = "p"};
constexpr const sim_rti_head* process_first[] = {&first_process.common,
                                                 nullptr};
constexpr sim_rtin_block_filename bare_entity = {
    .block = {.common = {.kind = SIM_RTIK_ENTITY, .depth = 1}, .name = "e"}};
constexpr sim_rtin_block_filename process_architecture = {
    .block = {.common = {.kind = SIM_RTIK_ARCHITECTURE, .depth = 1},
              .name = "a",
              .parent = &bare_entity.block.common,
              .nbr_child = 1,
              .children = process_first}};

class ProcessNames final : public sim::HierarchyVisitor {
 public:
  void process(sim::rti_context, const sim_rtin_block* p, int) override {
    names.push_back(p->name);
  }
  std::vector<std::string> names;
};

TEST(RtiWalk, ReachesTheFirstChildOfAnArchitecture) {
  static sim_instance_head record = {&process_architecture.block, nullptr};
  __sim_rti_add_top(0, nullptr, &process_architecture.block.common, &record);
  ProcessNames visitor;
  sim::walk_hierarchy(visitor);
  EXPECT_EQ(visitor.names, std::vector<std::string>{"p"});
}

}  // namespace
