#pragma once
// The game languages. A member's name is its text form: it names the language's folder of
// localised resources and forms the cloud keys of per-language save records
// ("m_SaveProgressData_Spanish_Handler").
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "base/EnumNames.h"

namespace MainGame {

enum class AllLanguage : int32_t {
  Unknown = 0,  // no language of the game
  English = 1,
  Spanish = 2,
  Indonesian = 3,
  Portuguese = 4,
  French = 5,
  Vietnamese = 6,  // plays the English levels
  Malaysia = 7,
  Turkish = 8,
  Russian = 9,
  Thai = 10,  // plays the English levels
  Polish = 11,
  Ukrainian = 12,
  German = 13,
  Romanian = 14,
  Bulgarian = 15,
  Italian = 16,
};

// The table templates and log lines read names from (the same names as EnumMemberName).
constexpr auto EnumNames(AllLanguage) {
  using enum AllLanguage;
  return base::EnumTable<AllLanguage>({{Unknown, "Unknown"},
                                       {English, "English"},
                                       {Spanish, "Spanish"},
                                       {Indonesian, "Indonesian"},
                                       {Portuguese, "Portuguese"},
                                       {French, "French"},
                                       {Vietnamese, "Vietnamese"},
                                       {Malaysia, "Malaysia"},
                                       {Turkish, "Turkish"},
                                       {Russian, "Russian"},
                                       {Thai, "Thai"},
                                       {Polish, "Polish"},
                                       {Ukrainian, "Ukrainian"},
                                       {German, "German"},
                                       {Romanian, "Romanian"},
                                       {Bulgarian, "Bulgarian"},
                                       {Italian, "Italian"}});
}

namespace detail {
inline constexpr std::string_view kAllLanguageNames[] = {
    "Unknown",    "English",  "Spanish",  "Indonesian", "Portuguese", "French",
    "Vietnamese", "Malaysia", "Turkish",  "Russian",    "Thai",       "Polish",
    "Ukrainian",  "German",   "Romanian", "Bulgarian",  "Italian"};
}  // namespace detail

// The member's name; nullptr for a value without a member.
constexpr const char* EnumMemberName(AllLanguage language) {
  const auto index = static_cast<int32_t>(language);
  if (index < 0 || index >= static_cast<int32_t>(std::size(detail::kAllLanguageNames))) {
    return nullptr;
  }
  return detail::kAllLanguageNames[index].data();
}

// The member of that exact name; none for an unknown name.
constexpr std::optional<AllLanguage> AllLanguageFromName(std::string_view name) {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(detail::kAllLanguageNames)); ++i) {
    if (detail::kAllLanguageNames[i] == name) return static_cast<AllLanguage>(i);
  }
  return std::nullopt;
}

}  // namespace MainGame
