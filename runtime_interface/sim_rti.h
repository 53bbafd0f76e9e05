// Run-time information records: the constant description of the design that
// the runtime walks to name, address and display everything.
#pragma once

#include <cstddef>
#include <cstdint>

// Every kind of record, in the order of its number, by the name of its
// SIM_RTIK_ constant.
#define SIM_RTI_KINDS(X)         \
  X(TOP)                         \
  X(LIBRARY)                     \
  X(PACKAGE)                     \
  X(PACKAGE_BODY)                \
  X(ENTITY)                      \
  X(ARCHITECTURE)                \
  X(PROCESS)                     \
  X(BLOCK)                       \
  X(IF_GENERATE)                 \
  X(CASE_GENERATE)               \
  X(FOR_GENERATE)                \
  X(GENERATE_BODY)               \
  X(INSTANCE)                    \
  X(CONSTANT)                    \
  X(ITERATOR)                    \
  X(VARIABLE)                    \
  X(SIGNAL)                      \
  X(FILE)                        \
  X(PORT)                        \
  X(GENERIC)                     \
  X(ALIAS)                       \
  X(GUARD)                       \
  X(COMPONENT)                   \
  X(ATTRIBUTE)                   \
  X(TYPE_B1)                     \
  X(TYPE_E8)                     \
  X(TYPE_E32)                    \
  X(TYPE_I32)                    \
  X(TYPE_I64)                    \
  X(TYPE_F64)                    \
  X(TYPE_P32)                    \
  X(TYPE_P64)                    \
  X(TYPE_ACCESS)                 \
  X(TYPE_ARRAY)                  \
  X(TYPE_RECORD)                 \
  X(TYPE_UNBOUNDED_RECORD)       \
  X(TYPE_FILE)                   \
  X(SUBTYPE_SCALAR)              \
  X(SUBTYPE_ARRAY)               \
  X(SUBTYPE_UNCONSTRAINED_ARRAY) \
  X(SUBTYPE_RECORD)              \
  X(SUBTYPE_UNBOUNDED_RECORD)    \
  X(SUBTYPE_ACCESS)              \
  X(TYPE_PROTECTED)              \
  X(ELEMENT)                     \
  X(UNIT64)                      \
  X(UNITPTR)                     \
  X(ATTRIBUTE_TRANSACTION)       \
  X(ATTRIBUTE_QUIET)             \
  X(ATTRIBUTE_STABLE)            \
  X(PSL_ASSERT)                  \
  X(PSL_ASSUME)                  \
  X(PSL_COVER)                   \
  X(PSL_ENDPOINT)                \
  X(ERROR)

// The numbers are positions in the list, counted from TOP = 0, so inserting or moving an entry
// renumbers everything after it.
enum sim_rtik : uint8_t {
#define SIM_RTIK_CONSTANT(kind) SIM_RTIK_##kind,
  SIM_RTI_KINDS(SIM_RTIK_CONSTANT)
#undef SIM_RTIK_CONSTANT
};
// Spot checks along the list: an entry added or dropped before one of these kinds stops the build.
static_assert(SIM_RTIK_INSTANCE == 12 && SIM_RTIK_SIGNAL == 16 &&
              SIM_RTIK_PORT == 18 && SIM_RTIK_COMPONENT == 22 &&
              SIM_RTIK_TYPE_E8 == 25 && SIM_RTIK_SUBTYPE_SCALAR == 37);
// Relies on ERROR staying the last entry of the list.
inline constexpr unsigned sim_rtik_count = SIM_RTIK_ERROR + 1;
static_assert(sim_rtik_count == 55);

// Mode byte of an object record.
inline constexpr uint8_t sim_rti_signal_mode_mask = 0x0F;
// The mode sits in the low four bits, the signal kind in bits 4 and 5, and the has-active flag in
// bit 6. A byte of 0x45 therefore reads as mode 5 (in), kind 0x00 (no) and has-active set; mask
// the byte before comparing it with one of these constants.
inline constexpr uint8_t sim_rti_signal_mode_none = 0;
inline constexpr uint8_t sim_rti_signal_mode_linkage = 1;
inline constexpr uint8_t sim_rti_signal_mode_buffer = 2;
inline constexpr uint8_t sim_rti_signal_mode_out = 3;
inline constexpr uint8_t sim_rti_signal_mode_inout = 4;
inline constexpr uint8_t sim_rti_signal_mode_in = 5;
inline constexpr uint8_t sim_rti_signal_kind_mask = 0x30;
// The step between kinds, not a shift count: register is 1 * 16 = 0x10 and bus is 2 * 16 = 0x20.
inline constexpr uint8_t sim_rti_signal_kind_offset = 16;
inline constexpr uint8_t sim_rti_signal_kind_no = 0x00;
inline constexpr uint8_t sim_rti_signal_kind_register = 0x10;
inline constexpr uint8_t sim_rti_signal_kind_bus = 0x20;
inline constexpr uint8_t sim_rti_signal_has_active = 0x40;

// Mode byte of a type record.
inline constexpr uint8_t sim_rti_type_complex = 0;
// The constants without the _mask suffix are bit numbers. Bit 0 gives mask 1 here, and bit 1 gives
// mask 2 for anonymous types.
inline constexpr uint8_t sim_rti_type_complex_mask = 1 << sim_rti_type_complex;
inline constexpr uint8_t sim_rti_type_anonymous = 1;
inline constexpr uint8_t sim_rti_type_anonymous_mask =
    1 << sim_rti_type_anonymous;

// Every field of a record shape defaults to zero, so a record names only the
// fields it sets, and its padding stays zero.

// The 8 bytes that open every record.
struct sim_rti_head {
  // Holds a SIM_RTIK_ number. Code that has only a head pointer must look at it before converting
  // the pointer to a larger record shape.
  uint8_t kind = 0;
  uint8_t depth = 0;
  uint8_t mode = 0;
  uint8_t max_depth = 0;
  // Spelled out so that the head fills 8 bytes and the pointer that follows it in the larger
  // records is aligned without a hidden gap.
  uint32_t padding = 0;
};
// These checks, and those after each shape below, pin the binary layout: reordering or resizing a
// field fails the build instead of shifting what a reader finds at an offset.
static_assert(offsetof(sim_rti_head, depth) == 1);
static_assert(offsetof(sim_rti_head, mode) == 2);
static_assert(offsetof(sim_rti_head, max_depth) == 3);
static_assert(sizeof(sim_rti_head) == 8);

using sim_rti_list = const sim_rti_head* const*;

// Line and column packed as line * 256 + column.
constexpr uint32_t sim_linecol(uint32_t line, uint32_t col) {
  return line << 8 | col;
}
constexpr uint32_t sim_linecol_line(uint32_t linecol) { return linecol >> 8; }
constexpr uint32_t sim_linecol_col(uint32_t linecol) { return linecol & 0xFF; }

struct sim_rtin_library {
  // The head comes first in every shape, so a pointer to it and a pointer to the whole record hold
  // the same address. Lists and parent links can then refer to any record through its head.
  sim_rti_head common = {};
  const char* name = nullptr;
};
static_assert(offsetof(sim_rtin_library, name) == 8);
static_assert(sizeof(sim_rtin_library) == 16);

// Processes, and the runtime's own top record.
struct sim_rtin_block {
  sim_rti_head common = {};
  const char* name = nullptr;
  // For a process, a position inside the instance record of its architecture; blocks that need no
  // place of their own leave it 0.
  uint64_t loc = 0;
  uint32_t linecol = 0;
  uint32_t padding = 0;
  const sim_rti_head* parent = nullptr;
  // The number of entries in children. The list has no end marker, so the two must be changed
  // together; with a count of 0 the pointer may stay null.
  uint32_t nbr_child = 0;
  uint32_t padding2 = 0;
  sim_rti_list children = nullptr;
};
static_assert(offsetof(sim_rtin_block, name) == 8);
static_assert(offsetof(sim_rtin_block, loc) == 16);
static_assert(offsetof(sim_rtin_block, linecol) == 24);
static_assert(offsetof(sim_rtin_block, parent) == 32);
static_assert(offsetof(sim_rtin_block, nbr_child) == 40);
static_assert(offsetof(sim_rtin_block, children) == 48);
static_assert(sizeof(sim_rtin_block) == 56);

// Entities, architectures, packages and package bodies.
struct sim_rtin_block_filename {
  // Embedding the block at offset 0 lets code that needs only the common part treat this record as
  // a plain sim_rtin_block. Whether filename exists depends on the kind, as a process record ends
  // before it.
  sim_rtin_block block = {};
  const char* filename = nullptr;
};
static_assert(offsetof(sim_rtin_block_filename, filename) == 56);
static_assert(sizeof(sim_rtin_block_filename) == 64);

// Signals and ports.
struct sim_rtin_object {
  sim_rti_head common = {};
  const char* name = nullptr;
  // Byte offset of the object's word pair in the instance record. The record's head takes 16
  // bytes, so the first pair lies at 0x10, the next at 0x20, and so on in steps of 16.
  uint64_t loc = 0;
  const sim_rti_head* type = nullptr;
  uint32_t linecol = 0;
  uint32_t padding = 0;
};
static_assert(offsetof(sim_rtin_object, name) == 8);
static_assert(offsetof(sim_rtin_object, loc) == 16);
static_assert(offsetof(sim_rtin_object, type) == 24);
static_assert(offsetof(sim_rtin_object, linecol) == 32);
static_assert(sizeof(sim_rtin_object) == 40);

// Instantiation statements.
struct sim_rtin_instance {
  sim_rti_head common = {};
  const char* name = nullptr;
  // The order differs from sim_rtin_object: linecol comes before loc here, which puts loc at
  // offset 24 instead of 16.
  uint32_t linecol = 0;
  uint32_t padding = 0;
  uint64_t loc = 0;
  const sim_rti_head* parent = nullptr;
  const sim_rti_head* instance = nullptr;  // entity or component instantiated
};
static_assert(offsetof(sim_rtin_instance, name) == 8);
static_assert(offsetof(sim_rtin_instance, linecol) == 16);
static_assert(offsetof(sim_rtin_instance, loc) == 24);
static_assert(offsetof(sim_rtin_instance, parent) == 32);
static_assert(offsetof(sim_rtin_instance, instance) == 40);
static_assert(sizeof(sim_rtin_instance) == 48);

// Enumeration types of at most 256 literals.
struct sim_rtin_type_enum {
  sim_rti_head common = {};
  const char* name = nullptr;
  // The length of names. A literal's position is its index there, so a value must be below nbr
  // before it is used to look up a name.
  uint32_t nbr = 0;
  uint32_t padding = 0;
  const char* const* names = nullptr;
};
static_assert(offsetof(sim_rtin_type_enum, name) == 8);
static_assert(offsetof(sim_rtin_type_enum, nbr) == 16);
static_assert(offsetof(sim_rtin_type_enum, names) == 24);
static_assert(sizeof(sim_rtin_type_enum) == 32);

// Range of an e8 scalar subtype, as literal positions.
enum sim_range_dir : uint8_t { SIM_DIR_TO = 0, SIM_DIR_DOWNTO = 1 };
// The bounds are positions, not characters: the full std_logic range 'U' to '-' is left 0, right
// 8, dir SIM_DIR_TO.
struct sim_range_e8 {
  uint8_t left = 0;
  uint8_t right = 0;
  uint8_t dir = 0;
  uint8_t padding = 0;
};
static_assert(sizeof(sim_range_e8) == 4);

struct sim_rtin_subtype_scalar {
  sim_rti_head common = {};
  const char* name = nullptr;
  const sim_rti_head* basetype = nullptr;
  // Untyped because the shape of a range depends on the base type; follow basetype first, and read
  // it as sim_range_e8 only for an e8 type.
  const void* range = nullptr;
};
static_assert(offsetof(sim_rtin_subtype_scalar, name) == 8);
static_assert(offsetof(sim_rtin_subtype_scalar, basetype) == 16);
static_assert(offsetof(sim_rtin_subtype_scalar, range) == 24);
static_assert(sizeof(sim_rtin_subtype_scalar) == 32);
