#pragma once
// FloatMessagePanel: short floating notices ("toasts"). Any code calls ShowFloatMsg(text); the
// panel opens on demand above every other panel, lets each notice rise from its start point to
// its end point over m_AnimTime and fade out over m_FadeTime, starts notices at least
// m_SendOffsetTime apart (real time; early ones wait on a stack, last in first out), and closes
// itself in the first frame with nothing on screen and nothing waiting.
//
// Notice copies come from the pool "FloatMessagePool" of the panel's notice template; they are
// destroyed with the panel.
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIRoot.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace TesselFramework {

class ScenetPool;

class FloatMsg {
 public:
  explicit FloatMsg(std::string message) : m_Message(std::move(message)) {}
  const std::string& message() const { return m_Message; }
  void set_message(std::string value) { m_Message = std::move(value); }

 private:
  std::string m_Message;
};

// On the notice template: sizes the background to the text.
class FloatMessageItem : public engine::Cloneable<FloatMessageItem> {
 public:
  static constexpr std::string_view kComponentName = "FloatMessageItem";

  static void DescribeView(engine::ViewFields<FloatMessageItem>& v);
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::RectTransform> m_Bg;

  void SetFloatMsg(const FloatMsg* msg);

 protected:
  void Awake() override;

 private:
  float m_StartTextHeight = 0;
  float m_BgStartHeight = 0;
};

// The notice a FloatMessagePanel shows when it opens; a script's text is the notice.
struct FloatMessageArgs {
  std::string text{};
  static std::optional<FloatMessageArgs> FromText(std::string_view text, std::string* error) {
    (void)error;
    return FloatMessageArgs{std::string(text)};
  }
};

class FloatMessagePanel : public AbstractPanel {
 public:
  using Args = FloatMessageArgs;
  static constexpr std::string_view kComponentName = "FloatMessagePanel";
  static constexpr EngineUI kUIID = EngineUI::FloatMessagePanel;

  static void DescribeView(engine::ViewFields<FloatMessagePanel>& v);
  static void ShowFloatMsg(const std::string& msg);

  void ShowMsg(const std::string& msg) { PlayFloatMessage(msg); }
  void PlayFloatMessage(const std::string& msg);
  void PlayFloatMessage(const std::string& msg, engine::Vector3 from, engine::Vector3 to);
  void ShowMsg(const FloatMsg& msgVo, bool check);
  bool CheckIsShowAble() const;
  void InitFloatMessage();

  int32_t sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }
  // Notices on screen, and waiting.
  int32_t animItemCount() const { return m_AnimItemCount; }
  size_t waitingCount() const { return m_MsgList.size(); }
  // The texts on screen, for the state dump.
  std::vector<std::string> shownTexts() const;

  engine::Ref<engine::GameObject> m_Formlet;  // the notice that each shown one copies
  engine::Ref<engine::Transform> m_Root;
  // Template fields.
  engine::Vector3 m_StartPos;
  engine::Vector3 m_EndPos;
  float m_AnimTime = 1.0f;
  float m_FadeTime = 0.5f;
  float m_SendOffsetTime = 0.1f;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const PanelArgs& args) override;
  void OnOpen() override { m_IsOpen = true; }
  void OnClose() override { m_IsOpen = false; }
  void Update() override;
  void BeforeDestroy() override;

 private:
  static double Now();

  std::stack<FloatMsg> m_MsgList;
  std::shared_ptr<ScenetPool> m_ScenetPool;
  double m_LastSendTime = -1e9;
  int32_t m_AnimItemCount = 0;
  bool m_IsOpen = false;
  bool m_IsInit = false;
  engine::Color m_InitColor = engine::Color::white();
};

}  // namespace TesselFramework
