#pragma once
// The home screen's feature buttons: the theme button opens the theme page (with 1, so that its
// closing brings the home screen back); the notifications' prompt comes from their manager; the
// other features are still placeholders.
#include "app/services/placeholders/HomePlaceholders.h"

namespace app {

class GameHomeFeatureEntries final : public placeholders::HomeFeatureEntriesPlaceholder {
 public:
  bool OpenThemes() override;
  // The special-topic list; the home screen gives way to it.
  bool OpenTopics() override;
  // The notifications' own prompt, once per run when their rules allow it.
  bool TryShowPrePermission() override;
};

}  // namespace app
