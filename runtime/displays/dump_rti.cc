// --dump-rti: every run-time information record reachable from the package
// list and from the top, one line each, indented by nesting. Records are read
// only through the shapes their kinds have.
#include <cctype>
#include <iterator>

#include "displays.h"
#include "ieee_types.h"
#include "messages.h"
#include "options.h"
#include "rti_context.h"
#include "text.h"
#include "top_record.h"

namespace sim {

namespace {

void quoted(Text& line, const char* name) { line << "\"" << name << "\""; }

template <class Shape>
const Shape& as(const sim_rti_head* rti) {
  return *reinterpret_cast<const Shape*>(rti);
}

using Fields = void (*)(Text&, const sim_rti_head*);

// How a record of a kind is laid out: its fields after the name and depth,
// and whether it has a child array.
struct Shape {
  Fields fields;
  bool has_children;
};

const Shape* shape_of(const sim_rti_head* rti);
void kind_label(Text& line, const sim_rti_head* rti);

// `kind "name"` of a record another one points at.
void reference(Text& line, const sim_rti_head* rti) {
  if (!rti) {
    line << "none";
    return;
  }
  kind_label(line, rti);
  if (shape_of(rti)) {
    line << " ";
    quoted(line, rti_name(rti));
  }
}

// `"name"` of a type record, or its kind when its shape is not known.
void type_name(Text& line, const sim_rti_head* rti) {
  if (!rti) {
    line << "none";
    return;
  }
  if (!shape_of(rti)) return kind_label(line, rti);
  quoted(line, rti_name(rti));
}

void position(Text& line, uint64_t loc, uint32_t linecol) {
  line.format(" loc=0x%llx line=%u col=%u",
              static_cast<unsigned long long>(loc), sim_linecol_line(linecol),
              sim_linecol_col(linecol));
}

void no_fields(Text&, const sim_rti_head*) {}

void block_fields(Text& line, const sim_rti_head* rti) {
  auto& block = as<sim_rtin_block>(rti);
  position(line, block.loc, block.linecol);
  line << " parent=";
  reference(line, block.parent);
  line.format(" children=%u", block.nbr_child);
}

void unit_fields(Text& line, const sim_rti_head* rti) {
  block_fields(line, rti);
  line << " filename=";
  quoted(line, rti_filename(&as<sim_rtin_block_filename>(rti)));
}

void object_fields(Text& line, const sim_rti_head* rti) {
  auto& object = as<sim_rtin_object>(rti);
  position(line, object.loc, object.linecol);
  line.format(" mode=0x%02x type=", object.common.mode);
  type_name(line, object.type);
}

void instance_fields(Text& line, const sim_rti_head* rti) {
  auto& instance = as<sim_rtin_instance>(rti);
  position(line, instance.loc, instance.linecol);
  line << " parent=";
  reference(line, instance.parent);
  line << " unit=";
  reference(line, instance.instance);
}

void enum_fields(Text& line, const sim_rti_head* rti) {
  auto& type = as<sim_rtin_type_enum>(rti);
  line.format(" literals=%u:", type.nbr);
  for (uint32_t i = 0; i < type.nbr; ++i) {
    line << " ";
    line << rti_literal(&type, i);
  }
}

// A literal of TYPE by its position, the position itself when out of range.
void literal(Text& line, const sim_rtin_type_enum& type, uint8_t position) {
  if (const char* name = literal_name(type, position))
    line << name;
  else
    line.format("%u", position);
}

void subtype_fields(Text& line, const sim_rti_head* rti) {
  auto& subtype = as<sim_rtin_subtype_scalar>(rti);
  line << " base=";
  type_name(line, subtype.basetype);
  const sim_rtin_type_enum* base = enum_type(rti);
  if (!subtype.range || !base) return;
  auto* range = static_cast<const sim_range_e8*>(subtype.range);
  line << " range=";
  literal(line, *base, range->left);
  line << (range->dir == SIM_DIR_DOWNTO ? " downto " : " to ");
  literal(line, *base, range->right);
}

constexpr Shape library_shape = {no_fields, false};
constexpr Shape block_shape = {block_fields, true};
constexpr Shape unit_shape = {unit_fields, true};
constexpr Shape object_shape = {object_fields, false};
constexpr Shape instance_shape = {instance_fields, false};
constexpr Shape enum_shape = {enum_fields, false};
constexpr Shape subtype_shape = {subtype_fields, false};

// The kinds whose records the dump reads field by field; of the others only
// the kind is shown.
struct KindShape {
  sim_rtik kind;
  const Shape* shape;
};
constexpr KindShape kind_shapes[] = {
    {SIM_RTIK_TOP, &block_shape},     {SIM_RTIK_LIBRARY, &library_shape},
    {SIM_RTIK_PACKAGE, &unit_shape},  {SIM_RTIK_PACKAGE_BODY, &unit_shape},
    {SIM_RTIK_ENTITY, &unit_shape},   {SIM_RTIK_ARCHITECTURE, &unit_shape},
    {SIM_RTIK_PROCESS, &block_shape}, {SIM_RTIK_INSTANCE, &instance_shape},
    {SIM_RTIK_SIGNAL, &object_shape}, {SIM_RTIK_PORT, &object_shape},
    {SIM_RTIK_TYPE_E8, &enum_shape},  {SIM_RTIK_SUBTYPE_SCALAR, &subtype_shape},
};

// The kinds' constant names, by number.
constexpr const char* kind_names[] = {
#define SIM_RTIK_NAME(kind) #kind,
    SIM_RTI_KINDS(SIM_RTIK_NAME)
#undef SIM_RTIK_NAME
};
static_assert(std::size(kind_names) == sim_rtik_count);

const Shape* shape_of(const sim_rti_head* rti) {
  for (const KindShape& k : kind_shapes)
    if (k.kind == rti->kind) return k.shape;
  return nullptr;
}

// The kind's name in lower case ("subtype_scalar"), or its number beyond
// the last kind.
void kind_label(Text& line, const sim_rti_head* rti) {
  if (rti->kind >= std::size(kind_names)) {
    line.format("kind %u", rti->kind);
    return;
  }
  char name[32];
  size_t i = 0;
  for (const char* c = kind_names[rti->kind]; *c && i + 1 < sizeof name; ++c)
    name[i++] = char(std::tolower(static_cast<unsigned char>(*c)));
  name[i] = '\0';
  line << name;
}

class Dumper {
 public:
  void packages() {
    for (uint32_t i = 0; const sim_rtin_block* package = top_package(i); ++i) {
      record(rti_parent(package), 0);
      tree(&package->common, 1, nullptr);
    }
  }

  void top() {
    rti_context top = top_context();
    record(rti_parent(parent_context(top).block), 0);
    unit(top, 1);
  }

 private:
  void record(const sim_rti_head* rti, int level) {
    for (int i = 0; i < level; ++i) line_ << "  ";
    kind_label(line_, rti);
    if (const Shape* shape = shape_of(rti)) {
      line_ << " ";
      quoted(line_, rti_name(rti));
      line_.format(" depth=%u", rti->depth);
      shape->fields(line_, rti);
    }
    print_line("%s", line_.c_str());
    line_.clear();
  }

  // A record and everything below it. STORAGE is the context of the
  // instance whose children these are, null where none is elaborated.
  void tree(const sim_rti_head* rti, int level, const rti_context* storage) {
    if (rti->kind == SIM_RTIK_INSTANCE)
      return instance(as<sim_rtin_instance>(rti), level, storage);
    record(rti, level);
    const Shape* shape = shape_of(rti);
    if (shape && shape->has_children)
      children(as_block(rti), level + 1, storage);
  }

  void children(const sim_rtin_block* block, int level,
                const rti_context* storage) {
    for (uint32_t i = 0; i < block->nbr_child; ++i)
      tree(rti_child(block, i), level, storage);
  }

  // The statement, the unit it instantiates, then the bound architecture
  // with its entity; the entity once when it is the unit instantiated.
  void instance(const sim_rtin_instance& statement, int level,
                const rti_context* storage) {
    record(&statement.common, level);
    rti_context child;
    bool bound = storage && instance_context(*storage, &statement, &child);
    const sim_rti_head* named = instantiated_unit(&statement);
    if (!bound || named != &parent_context(child).block->common)
      tree(named, level + 1, nullptr);
    if (bound) unit(child, level + 1);
  }

  // An entity with its children, and under it the bound architecture.
  void unit(rti_context architecture, int level) {
    const sim_rtin_block* entity = parent_context(architecture).block;
    record(&entity->common, level);
    children(entity, level + 1, &architecture);
    tree(&architecture.block->common, level + 1, &architecture);
  }

  Text line_;  // the line being built
};

void start() {
  if (!options.dump_rti) return;
  Dumper dumper;
  dumper.packages();
  dumper.top();
}

}  // namespace

const Module dump_rti_module = {nullptr, start};

}  // namespace sim
