// The design's RTI records, and the walks through them that the runtime
// makes from the top: down by the loc of each record, up by parent links.
#include <gtest/gtest.h>

#include <cstring>

#include "elaborated_design.h"
#include "sim_ieee.h"
#include "sim_rti_top.h"
#include "sim_runtime.h"

namespace {

struct Record {
  const char* what;
  const sim_rti_head* rti;
  uint8_t kind, depth, mode;
  const char* name;
  uint64_t loc;
  uint32_t line, col;
};

const char* name_of(const sim_rti_head* r) {
  return *reinterpret_cast<const char* const*>(at(r, 8));
}

// Loc and linecol of a record, read through the shape of its kind.
struct Position {
  uint64_t loc;
  uint32_t linecol;
};

template <class Shape>
Position position_in(const sim_rti_head* r) {
  auto* shape = reinterpret_cast<const Shape*>(r);
  return {shape->loc, shape->linecol};
}

Position position_of(const sim_rti_head* r) {
  switch (r->kind) {
    case SIM_RTIK_SIGNAL:
    case SIM_RTIK_PORT:
      return position_in<sim_rtin_object>(r);
    case SIM_RTIK_INSTANCE:
      return position_in<sim_rtin_instance>(r);
    default:
      return position_in<sim_rtin_block>(r);
  }
}

TEST(RtiRecords, HoldTheValuesOfTheirDeclarations) {
  const Record records[] = {
      {"entity flipflop_tb", &work__flipflop_tb__RTI.block.common,
       SIM_RTIK_ENTITY, 1, 0, "flipflop_tb", 0, 4, 8},
      {"architecture test", &work__flipflop_tb__ARCH__test__RTI.block.common,
       SIM_RTIK_ARCHITECTURE, 1, 0, "test", 0, 7, 14},
      {"signal s_d", &work__flipflop_tb__ARCH__test__s_d__RTI.common,
       SIM_RTIK_SIGNAL, 1, 0, "s_d", 0x10, 8, 15},
      {"signal s_e", &work__flipflop_tb__ARCH__test__s_e__RTI.common,
       SIM_RTIK_SIGNAL, 1, 0, "s_e", 0x20, 8, 20},
      {"signal s_q", &work__flipflop_tb__ARCH__test__s_q__RTI.common,
       SIM_RTIK_SIGNAL, 1, 0, "s_q", 0x30, 8, 25},
      {"instance uut", &work__flipflop_tb__ARCH__test__uut__RTI.common,
       SIM_RTIK_INSTANCE, 1, 0, "uut", 0x40, 10, 8},
      {"process simulate", &work__flipflop_tb__ARCH__test__simulate__RTI.common,
       SIM_RTIK_PROCESS, 2, 0, "simulate", 0x50, 17, 8},
      {"entity flipflop", &work__flipflop__RTI.block.common, SIM_RTIK_ENTITY, 1,
       0, "flipflop", 0, 4, 8},
      {"port d", &work__flipflop__d__RTI.common, SIM_RTIK_PORT, 1, 5, "d", 0x10,
       6, 16},
      {"port e", &work__flipflop__e__RTI.common, SIM_RTIK_PORT, 1, 5, "e", 0x20,
       7, 16},
      {"port q", &work__flipflop__q__RTI.common, SIM_RTIK_PORT, 1, 3, "q", 0x30,
       8, 16},
      {"port q_n", &work__flipflop__q_n__RTI.common, SIM_RTIK_PORT, 1, 3, "q_n",
       0x40, 9, 16},
      {"architecture rtl", &work__flipflop__ARCH__rtl__RTI.block.common,
       SIM_RTIK_ARCHITECTURE, 1, 0, "rtl", 0, 13, 14},
      {"signal state", &work__flipflop__ARCH__rtl__state__RTI.common,
       SIM_RTIK_SIGNAL, 1, 0, "state", 0x50, 14, 15},
      {"process store", &work__flipflop__ARCH__rtl__store__RTI.common,
       SIM_RTIK_PROCESS, 2, 0, "store", 0x59, 16, 8},
      {"process P0", &work__flipflop__ARCH__rtl__P0__RTI.common,
       SIM_RTIK_PROCESS, 2, 0, "P0", 0x5A, 23, 8},
      {"process P1", &work__flipflop__ARCH__rtl__P1__RTI.common,
       SIM_RTIK_PROCESS, 2, 0, "P1", 0x5B, 24, 8},
  };
  for (const Record& r : records) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.rti->kind, r.kind);
    EXPECT_EQ(r.rti->depth, r.depth);
    EXPECT_EQ(r.rti->mode, r.mode);
    EXPECT_EQ(r.rti->max_depth, 0);
    EXPECT_EQ(r.rti->padding, 0u);
    EXPECT_STREQ(name_of(r.rti), r.name);
    Position p = position_of(r.rti);
    EXPECT_EQ(p.loc, r.loc);
    EXPECT_EQ(sim_linecol_line(p.linecol), r.line);
    EXPECT_EQ(sim_linecol_col(p.linecol), r.col);
  }
  EXPECT_EQ(sim_linecol_line(0x1108), 17u);
  EXPECT_EQ(sim_linecol_col(0x1108), 8u);
  EXPECT_EQ(sim_linecol_col(0x1100), 0u);
}

TEST(RtiRecords, LinkParentsChildrenFilesAndTypes) {
  const auto& test = work__flipflop_tb__ARCH__test__RTI;
  const auto& rtl = work__flipflop__ARCH__rtl__RTI;
  EXPECT_EQ(test.block.parent, &work__flipflop_tb__RTI.block.common);
  EXPECT_EQ(rtl.block.parent, &work__flipflop__RTI.block.common);
  EXPECT_EQ(work__flipflop_tb__RTI.block.parent, &work__RTI.common);
  EXPECT_EQ(work__flipflop__RTI.block.parent, &work__RTI.common);
  EXPECT_STREQ(work__flipflop_tb__RTI.filename, "flipflop_tb.vhd");
  EXPECT_EQ(test.filename, work__flipflop_tb__RTI.filename);
  EXPECT_STREQ(work__flipflop__RTI.filename, "flipflop.vhd");
  EXPECT_EQ(rtl.filename, work__flipflop__RTI.filename);

  struct Children {
    const sim_rtin_block* block;
    std::vector<const sim_rti_head*> children;
  } blocks[] = {
      {&work__flipflop_tb__RTI.block, {}},
      {&test.block,
       {&work__flipflop_tb__ARCH__test__s_d__RTI.common,
        &work__flipflop_tb__ARCH__test__s_e__RTI.common,
        &work__flipflop_tb__ARCH__test__s_q__RTI.common,
        &work__flipflop_tb__ARCH__test__uut__RTI.common,
        &work__flipflop_tb__ARCH__test__simulate__RTI.common}},
      {&work__flipflop_tb__ARCH__test__simulate__RTI, {}},
      {&work__flipflop__RTI.block,
       {&work__flipflop__d__RTI.common, &work__flipflop__e__RTI.common,
        &work__flipflop__q__RTI.common, &work__flipflop__q_n__RTI.common}},
      {&rtl.block,
       {&work__flipflop__ARCH__rtl__state__RTI.common,
        &work__flipflop__ARCH__rtl__store__RTI.common,
        &work__flipflop__ARCH__rtl__P0__RTI.common,
        &work__flipflop__ARCH__rtl__P1__RTI.common}},
      {&work__flipflop__ARCH__rtl__store__RTI, {}},
      {&work__flipflop__ARCH__rtl__P0__RTI, {}},
      {&work__flipflop__ARCH__rtl__P1__RTI, {}},
  };
  for (const Children& b : blocks) {
    SCOPED_TRACE(b.block->name);
    ASSERT_EQ(b.block->nbr_child, b.children.size());
    for (size_t i = 0; i < b.children.size(); ++i)
      EXPECT_EQ(b.block->children[i], b.children[i]) << i;
    EXPECT_EQ(b.block->children[b.children.size()], nullptr);  // terminator
  }
  for (const auto* p : {&work__flipflop_tb__ARCH__test__simulate__RTI,
                        &work__flipflop__ARCH__rtl__store__RTI,
                        &work__flipflop__ARCH__rtl__P0__RTI,
                        &work__flipflop__ARCH__rtl__P1__RTI})
    EXPECT_EQ(p->parent,
              &(p == &work__flipflop_tb__ARCH__test__simulate__RTI ? test : rtl)
                   .block.common);
  const auto& uut = work__flipflop_tb__ARCH__test__uut__RTI;
  EXPECT_EQ(uut.parent, &test.block.common);
  EXPECT_EQ(uut.instance, &work__flipflop__RTI.block.common);  // the entity

  for (const sim_rtin_object* o :
       {&work__flipflop_tb__ARCH__test__s_d__RTI,
        &work__flipflop_tb__ARCH__test__s_e__RTI,
        &work__flipflop_tb__ARCH__test__s_q__RTI, &work__flipflop__d__RTI,
        &work__flipflop__e__RTI, &work__flipflop__q__RTI,
        &work__flipflop__q_n__RTI, &work__flipflop__ARCH__rtl__state__RTI})
    EXPECT_EQ(o->type, &ieee__std_logic_1164__std_logic__RTI.common) << o->name;

  struct Library {
    const sim_rtin_library* rti;
    uint8_t depth;
    const char* name;
  } libraries[] = {
      {&std__RTI, 0, "std"}, {&ieee__RTI, 1, "ieee"}, {&work__RTI, 1, "work"}};
  for (const Library& l : libraries) {
    EXPECT_EQ(l.rti->common.kind, SIM_RTIK_LIBRARY);
    EXPECT_EQ(l.rti->common.depth, l.depth);
    EXPECT_STREQ(l.rti->name, l.name);
  }
  EXPECT_EQ(std__standard__RTI.block.parent, &std__RTI.common);
  EXPECT_EQ(ieee__std_logic_1164__RTI.block.parent, &ieee__RTI.common);
}

// Down from the top: each record's loc leads to its words.
TEST(RtiWalk, DownFromTheTopByLoc) {
  ElaboratedDesign d = elaborated_design();
  const auto* top = reinterpret_cast<const sim_rtin_block*>(sim_rti_top.parent);
  const void* base = sim_rti_top_instance;
  EXPECT_EQ(*static_cast<const sim_rtin_block* const*>(base), top);
  const sim_signal* const* handles[3];
  for (int i = 0; i < 3; ++i) {
    auto* o = reinterpret_cast<const sim_rtin_object*>(top->children[i]);
    handles[i] = static_cast<const sim_signal* const*>(at(base, o->loc));
  }
  EXPECT_EQ(*handles[0], d.tb->s_d.handle);
  EXPECT_EQ(*handles[1], d.tb->s_e.handle);
  EXPECT_EQ(*handles[2], d.tb->s_q.handle);

  auto* uut = reinterpret_cast<const sim_rtin_instance*>(top->children[3]);
  auto* link = static_cast<const sim_link_pair*>(at(base, uut->loc));
  EXPECT_EQ(link->statement, uut);
  const void* child = link->instance;
  ASSERT_EQ(child, d.ff);
  const auto* rtl = *static_cast<const sim_rtin_block* const*>(child);
  EXPECT_EQ(rtl, &work__flipflop__ARCH__rtl__RTI.block);

  // Ports are the entity's children, counted from the same instance record.
  const auto* entity = reinterpret_cast<const sim_rtin_block*>(rtl->parent);
  const sim_port_pair* ports[] = {&d.ff->d, &d.ff->e, &d.ff->q, &d.ff->q_n};
  for (uint32_t i = 0; i < entity->nbr_child; ++i) {
    auto* o = reinterpret_cast<const sim_rtin_object*>(entity->children[i]);
    EXPECT_EQ(at(child, o->loc), ports[i]) << o->name;
  }
  auto* state = reinterpret_cast<const sim_rtin_object*>(rtl->children[0]);
  EXPECT_EQ(*static_cast<sim_signal* const*>(at(child, state->loc)),
            d.ff->state_handle);

  auto* simulate = reinterpret_cast<const sim_rtin_block*>(top->children[4]);
  EXPECT_EQ(at(base, simulate->loc), &d.tb->simulate_state);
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
  EXPECT_EQ(uut->loc, 64u);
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

}  // namespace
