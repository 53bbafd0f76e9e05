/*
 * Resolves type records to enumerations and recognises std_ulogic by comparing record addresses,
 * after a search by name through the registered packages.
 */
#include "ieee_types.h"

#include <cstring>

#include "rti_fields.h"
#include "top_record.h"

namespace sim {

namespace {

bool named(const sim_rti_head* rti, uint8_t kind, const char* name) {
  // The kind is tested first, so the name is read only from a record of the expected shape.
  return rti->kind == kind && std::strcmp(rti_name(rti), name) == 0;
}

const sim_rtin_type_enum* find_std_ulogic() {
  for (uint32_t i = 0; const sim_rtin_block* pkg = top_package(i); ++i) {
    if (!named(&pkg->common, SIM_RTIK_PACKAGE, "std_logic_1164") ||
        !named(rti_parent(pkg), SIM_RTIK_LIBRARY, "ieee"))
      continue;
    for (uint32_t t = 0; t < pkg->nbr_child; ++t) {
      const sim_rti_head* type = rti_child(pkg, t);
      if (named(type, SIM_RTIK_TYPE_E8, "std_ulogic")) return enum_type(type);
    }
  }
  return nullptr;
}

}  // namespace

const sim_rtin_type_enum* enum_type(const sim_rti_head* type) {
  // Only one subtype level is followed; a base that is itself a subtype gives null.
  if (type && type->kind == SIM_RTIK_SUBTYPE_SCALAR)
    type = reinterpret_cast<const sim_rtin_subtype_scalar*>(type)->basetype;
  if (!type || type->kind != SIM_RTIK_TYPE_E8) return nullptr;
  return reinterpret_cast<const sim_rtin_type_enum*>(type);
}

const char* literal_name(const sim_rtin_type_enum& type, uint8_t position) {
  return position < type.nbr ? rti_literal(&type, position) : nullptr;
}

bool is_std_ulogic(const sim_rti_head* type) {
  const sim_rtin_type_enum* std_ulogic = find_std_ulogic();
  // Without the null test, a type that is no enumeration would match when the package is absent,
  // as both sides would be null.
  return std_ulogic && enum_type(type) == std_ulogic;
}

}  // namespace sim
