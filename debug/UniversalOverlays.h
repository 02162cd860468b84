#pragma once
// The small testers' overlays.
//
// Testers::UniversalTest extends the country override the location checks read
// (MainGame::UniversalTest::country): its made buttons switch the interstitial rule and the US
// interstitial groups, the country override (巴西 1 Brazil, 墨西哥 2 Mexico, 印尼 3 Indonesia, 美国
// 4 the United States; lasting for the run), the reward split, show an interstitial outside the
// pacing, show the serial banner again, open the notification pre-permission panel and let it
// show again, start a word-search level ("跳关", a number typed in its field; this build has no
// word search, so it is logged) and play the combo effect on the level board (also key "C").
// Status: today's play in whole minutes and the country.
//
// WinTest opens the special-topic guide of the home screen and the two level-theme screens.
// DCTest shows the server time's day of month; ReviewTest opens the rate-us panel; v2Test sets
// the daily-reward group to 1; LanTest does nothing.
#include <cstdint>
#include <string>

#include "debug/ABTestBase.h"
#include "presentation/localisation/UniversalTest.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace MainGame::Testers {

class UniversalTest : public ABTestBase, public MainGame::UniversalTest {
 public:
  engine::Ref<engine::InputField> inputField;

  // The label of the country shown: the override's name, else the player's country code.
  static std::string CountryLabel(int32_t override, const std::string& countryCode);

 protected:
  void Awake() override;
  void Update() override;
  void DescribeOperations(ABTestOperations& ops) override;
  void RefreshABText() override;

 private:
  void SkipLevel();
};

class WinTest : public ABTestBase {
 public:
  engine::Ref<engine::Button> topicGuideBtn, newLevel, oldLevel;

 protected:
  void Awake() override;
  void RefreshABText() override {}
};

// A plain overlay: its elements under "Canvas/ABObj/fields".
class DCTest : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> setDayBtn, openBtn, addDayBtn;
  engine::Ref<engine::Text> nowDayText;
  engine::Ref<engine::InputField> inputDay;
  int32_t day = 0;
  void OnClickSetDay() {}
  void AddDay() {}
  void OnClickFinish() {}

 protected:
  void Start() override;
};

class ReviewTest : public engine::Behaviour {
 protected:
  void Start() override;
};

class v2Test : public engine::Behaviour {
 public:
  void OnCircleTestBtnClick() {}

 protected:
  void Start() override;
};

class LanTest : public engine::Behaviour {};

}  // namespace MainGame::Testers
