#pragma once
// Readable type names for log lines and error messages: "engine::Image" instead of the
// compiler's mangled "N6engine5ImageE".
//
//   base::TypeName(typeid(*component))    // the dynamic type: "engine::Image"
//   base::TypeName<Ref<Button>>()         // "engine::Ref<engine::Button>"
//   base::ShortTypeName(typeid(*state))   // without namespaces and enclosing classes: "Idle"
//   base::MemberName<&ShopPanel::m_BuyBtn>()   // a data member's own name: "m_BuyBtn"
//
// A name the demangler does not understand comes back as it was given.
#include <string>
#include <string_view>
#include <type_traits>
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

namespace detail {

// The member's name out of the compiler's text of this function's signature, which spells the
// template argument: "... [with auto Member = &ns::ShopPanel::m_BuyBtn; ...]" (GCC) or
// "... [Member = &ns::ShopPanel::m_BuyBtn]" (clang).
template <auto Member>
constexpr std::string_view MemberNameFromSignature() {
  std::string_view text = __PRETTY_FUNCTION__;
  size_t start = text.find("Member = &");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start + 10);
  text = text.substr(0, text.find_first_of(";]"));
  size_t scope = text.rfind("::");
  return scope == std::string_view::npos ? text : text.substr(scope + 2);
}

}  // namespace detail

// The name of a data member, from a pointer to it, at compile time.
template <auto Member>
requires std::is_member_object_pointer_v<decltype(Member)>
constexpr std::string_view MemberName() {
  constexpr std::string_view name = detail::MemberNameFromSignature<Member>();
  static_assert(!name.empty(), "the compiler's signature text does not name the member");
  return name;
}

}  // namespace base
