#pragma once
// Readable type names for log lines and error messages: "engine::Image" instead of the
// compiler's mangled "N6engine5ImageE".
//
//   base::TypeName(typeid(*component))    // the dynamic type: "engine::Image"
//   base::TypeName<Ref<Button>>()         // "engine::Ref<engine::Button>"
//   base::ShortTypeName(typeid(*state))   // without namespaces and enclosing classes: "Idle"
//
// A name the demangler does not understand comes back as it was given.
#include <string>
#include <typeinfo>

namespace base {

// The readable form of a mangled name (as std::type_info::name() gives it).
std::string TypeName(const char* mangled);
inline std::string TypeName(const std::type_info& type) {
  return TypeName(type.name());
}
template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

// The readable name without the namespaces and classes around the type itself; those inside
// template arguments stay ("Pool<engine::Image>").
std::string ShortTypeName(const std::type_info& type);

}  // namespace base
