/*
 * Flattens the design's hierarchy into one list of scopes and variables and numbers the signals
 * shown. LayoutBuilder receives the walk's callbacks and fills the static layout, which
 * wave_layout builds on its first call and returns unchanged afterwards. The codes table, indexed
 * by signal, is what lets a port share the number of a signal already met.
 */
#include "wave_layout.h"

#include "hierarchy.h"
#include "ieee_types.h"
#include "signals.h"

namespace sim {

namespace {

class LayoutBuilder final : public HierarchyVisitor {
 public:
  explicit LayoutBuilder(WaveLayout& layout) : layout_(layout) {}

  void enter_instance(rti_context c, const sim_rtin_instance* statement,
                      int) override {
    const char* entity = rti_name(parent_context(c).block);
    layout_.entries.push({.kind = WaveEntry::scope,
                          .name = statement ? rti_name(statement) : entity,
                          .entity = entity});
  }

  void leave_instance(rti_context, int) override {
    layout_.entries.push({.kind = WaveEntry::upscope});
  }

  void declaration(rti_context c, const sim_rtin_object* decl, int) override {
    if (!is_std_ulogic(decl->type)) return;
    Signal* s = signal_of(declared_signal(c, decl));
    // The reference stays valid below because the pushes go to other vectors, not to codes.
    uint32_t& code = layout_.codes[s->index];
    bool alias = code != 0;
    if (!alias) {
      layout_.signals.push(s);
      // The count is read after the push, so the first signal gets 1 and 0 keeps meaning "not
      // shown".
      code = layout_.signals.count;
    }
    layout_.entries.push({.kind = WaveEntry::variable,
                          .mode = signal_mode(decl->common.mode),
                          .alias = alias,
                          .code = code,
                          .name = rti_name(decl),
                          .type = decl->type});
  }

 private:
  WaveLayout& layout_;
};

constinit WaveLayout layout;
constinit bool built = false;

}  // namespace

uint32_t WaveLayout::code_of(const Signal* s) const { return codes[s->index]; }

const WaveLayout& wave_layout() {
  if (!built) {
    // Every signal needs its zero before the walk, since declaration indexes codes directly.
    for (uint32_t i = 0; i < signals().count; ++i) layout.codes.push(0);
    LayoutBuilder builder(layout);
    walk_hierarchy(builder);
    built = true;
  }
  return layout;
}

}  // namespace sim
