#pragma once
// The home screen's feature buttons: the daily challenge's button plays today or opens its
// calendar (DcEntry); the theme button opens the theme page (with 1, so that its closing brings
// the home screen back); the notifications' prompt comes from their manager; the hidden temple's
// icon opens its page; the other features are still placeholders.
#include "app/services/placeholders/HomePlaceholders.h"

namespace app {

class GameHomeFeatureEntries final : public placeholders::HomeFeatureEntriesPlaceholder {
 public:
  bool OpenDailyChallenge() override;
  bool OpenThemes() override;
  // The hidden temple's page, by class.
  bool OpenHiddenTemple() override;
  // The special-topic list; the home screen gives way to it.
  bool OpenTopics() override;
  // The notifications' own prompt, once per run when their rules allow it.
  bool TryShowPrePermission() override;
  // The stamp period's start, due once a period after the player's first; its dialog comes
  // with the stamp screens, so a due one counts as not shown.
  bool TryShowStampPeriodTip() override;
};

}  // namespace app
