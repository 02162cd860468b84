/*
 * Fills the engine's component registry with the top bar, the fly effects, the reward cells and
 * the two reward dialogs, and ties member names to the public fields that a template can set. One
 * function does it all in a fixed order: the presentation types, then this list behind a once
 * flag, then the economy types.
 */
#include "playerdata/rewards/RewardComponents.h"

#include <mutex>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/economy/EconomyComponents.h"
#include "playerdata/rewards/EffectCtrl.h"
#include "playerdata/rewards/FlyPropAnim.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardCommonItem.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/RewardItem.h"
#include "playerdata/rewards/SingleRewardEffect.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/localisation/MyText.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/setup/PresentationSetup.h"
#include "presentation/widgets/CustomGridLayout.h"

namespace MainGame {

void RegisterRewardTypes() {
  TesselFramework::RegisterPresentationTypes();
  static std::once_flag once;
  // The flag guards just this block. The calls before and after it run on each call and must cope
  // with repeats themselves. If the block throws, std::call_once leaves the flag unset and the
  // next call runs it again.
  std::call_once(once, [] {
    auto& r = engine::ComponentRegistry::Instance();
    TesselFramework::RegisterPanel<TopBarPanel>(r);
    r.Register<RewardComment>();
    // The strings are the lookup keys, independent of the C++ names, so a field can be renamed
    // without touching its key. Per-flight values such as endPos, propItem and coinText have no
    // key here, because code sets them before a flight.
    r.Register<FlyPropItem>()
        .Member("propIcons", &FlyPropItem::propIcons)
        .Member("countText", &FlyPropItem::countText)
        .Member("tagRect", &FlyPropItem::tagRect)
        .Member("tagGoRect", &FlyPropItem::tagGoRect)
        .Member("tagIcon", &FlyPropItem::tagIcon)
        .Member("tagStartPos", &FlyPropItem::tagStartPos)
        .Member("tagEndPos", &FlyPropItem::tagEndPos)
        .Member("trailObj", &FlyPropItem::trailObj)
        .Member("flyInterval", &FlyPropItem::flyInterval)
        .Member("size", &FlyPropItem::size);
    r.Register<FlyPropAnim>()
        .Member("radiusMin", &FlyPropAnim::radiusMin)
        .Member("radiusMax", &FlyPropAnim::radiusMax)
        .Member("isAutoDestroy", &FlyPropAnim::isAutoDestroy)
        .Member("split", &FlyPropAnim::split);
    r.Register<SingleRewardEffect>();
    r.Register<BoardItem>();
    r.Register<TrailReward>()
        .Member("items", &TrailReward::items)
        .Member("flyFinishEffect", &TrailReward::flyFinishEffect);
    r.Register<RewardCommonItem>().Member("flyTime", &RewardCommonItem::flyTime);
    r.Register<RewardItem>();
    TesselFramework::RegisterPanel<RewardDialogPanel>(r);
    TesselFramework::RegisterPanel<RewardCommonDialogPanel>(r);
  });
  RegisterEconomyTypes();
}

}  // namespace MainGame
