#pragma once
// The side modes behind the game flow: the daily challenge's month configurations
// (DCConfigMgr); word search is still its placeholder.
#include <optional>
#include <string>

#include "app/services/placeholders/FlowPlaceholders.h"

namespace app {

class GameSideModes final : public placeholders::SideModesPlaceholder {
 public:
  engine::Routine InitDc() override;
  void LoadDcConfig(MainGame::AllLanguage language) override;
  bool HasDcNetInfo(const std::string& yearMonth) const override;
  std::optional<MainGame::DcDayLevel> GetDcDayLevel(const std::string& yearMonth,
                                                    int day) const override;
};

}  // namespace app
