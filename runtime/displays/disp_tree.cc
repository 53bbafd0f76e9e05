// --disp-tree[=inst|proc|port]: the packages beside the top, then the
// hierarchy in the order of the walk, down to the depth asked for.
#include <cstdint>

#include "displays.h"
#include "hierarchy.h"
#include "messages.h"
#include "options.h"
#include "signals.h"
#include "top_record.h"

namespace sim {

namespace {

// Indentation of one level of the hierarchy.
constexpr int indent_width = 2;

// The enumerators of DispTree ascend from none to port, so a deeper choice includes the shallower
// ones: with --disp-tree=proc, shown(proc) is 2 >= 2 and holds, while shown(port) is 2 >= 3 and
// fails.
bool shown(DispTree depth) { return options.disp_tree >= depth; }

class TreePrinter final : public HierarchyVisitor {
 public:
  void enter_instance(rti_context c, const sim_rtin_instance* statement,
                      int level) override {
    // C is the architecture's own context; the entity is the block of its parent context.
    const char* entity = rti_name(parent_context(c).block);
    const char* architecture = rti_name(c.block);
    if (statement)
      print_line("%*sinstance %s: %s(%s)", level * indent_width, "",
                 rti_name(statement), entity, architecture);
    else
      print_line("%s(%s)", entity, architecture);
  }

  void declaration(rti_context, const sim_rtin_object* decl,
                   int level) override {
    if (!shown(DispTree::port)) return;
    // One level deeper than the instance that declares it: at level 1 this is (1 + 1) * 2 = 4
    // columns, which "%*s" pads out from an empty string.
    int indent = (level + 1) * indent_width;
    const char* name = rti_name(decl);
    if (decl->common.kind == SIM_RTIK_SIGNAL) {
      print_line("%*ssignal %s", indent, "", name);
      return;
    }
    SignalMode mode = signal_mode(decl->common.mode);
    // A mode without a direction name is still listed, by its number.
    if (const char* direction = direction_name(mode))
      print_line("%*sport %s: %s", indent, "", name, direction);
    else
      print_line("%*sport %s: mode %u", indent, "", name, unsigned(mode));
  }

  void process(rti_context, const sim_rtin_block* process, int level) override {
    if (shown(DispTree::proc))
      print_line("%*sprocess %s", (level + 1) * indent_width, "",
                 rti_name(process));
  }
};

void print_packages() {
  // The null that top_package returns past the last package ends the loop.
  for (uint32_t i = 0; const sim_rtin_block* package = top_package(i); ++i)
    print_line("package %s.%s", rti_name(rti_parent(package)),
               rti_name(package));
}

void start() {
  if (options.disp_tree == DispTree::none) return;
  print_packages();
  TreePrinter printer;
  walk_hierarchy(printer);
}

}  // namespace

// No init hook is needed, as the tree keeps no state between phases.
const Module disp_tree_module = {nullptr, start};

}  // namespace sim
