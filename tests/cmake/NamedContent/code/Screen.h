// A fixture for CheckNamedContent.cmake: one present and one missing name of each kind.
static constexpr const char* kTemplate = "UI/Panels/Known";
static constexpr const char* kOtherTemplate = "UI/Panels/MissingTemplate";
static constexpr UIInfoConfigAttribute kUIInfo{"MissingPanel", 0, 0};
auto a = host.GetSprite("known_sprite");
auto b = host.GetSprite("missing_sprite");
auto c = host.GetSprite("built_" + std::to_string(id));
auto d = I18NMgr::S().GetCurrentLanguageStr("known_key");
auto e = I18NMgr::S().GetCurrentLanguageStr("missing_key", {arg});
// GetSprite("only_in_a_comment")
