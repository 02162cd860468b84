/*
 * Decides which words of a level carry collectibles and turns the objects of a found word into a
 * reward. Both placement passes end in CreateWordLineData, which draws words, has CreateWords pick
 * the letters and appends the objects to the shared level progress. A later pass reads what an
 * earlier one appended, so the order of the passes decides who gets first choice of words. The
 * payout side is static and works from the objects handed to it, without a controller or the
 * progress.
 */
#include "flow/features/WordLineObjCtrl.h"

#include <algorithm>
#include <memory>

#include "base/Random.h"
#include "base/Utf16.h"
#include "flow/features/BonusRewardDialog.h"
#include "flow/features/FunctionMgr.h"
#include "flow/levels/GameScriptableData.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;

void WordLineObjCtrl::TryCreateWordObj() {
  // Christmas draws first; the coin or ruby bonus then chooses among the words left over. Swapped,
  // the bonus could take a word that Christmas would have used.
  TryCreateChristmas();
  TryCreateAdReward();
}

void WordLineObjCtrl::TryCreateChristmas() {
  if (!FunctionMgr::S().IsUnlock(FunctionMgr::FunctionEnum::Christmas)) return;
  // Two objects a word: a five-letter word gets them on two different letters, a two-letter word
  // on both.
  CreateWordLineData(kTypeChristmas, SeasonalEventsHost::Current().GetChristmasCount(), 2);
}

void WordLineObjCtrl::TryCreateAdReward() {
  const FlowHost& host = FlowHost::Current();
  // The null test has to come first, as the level is read through the same pointer. Level 31 is
  // the first that can get a bonus.
  if (!curLevelProgress || curLevelProgress->level <= kNoBonusUpToLevel) return;
  if (SaveDataMgr::S().GetGameData().AdRewardInGameCount > kMaxAdRewardsToday) return;
  if (!GameUtility::IsGameCoinReward() || host.IsFunctionLevelMode()) return;
  const float r = base::Random::Global().Value();
  const float p = GameScriptableData::noAdRatio();
  if (r <= p) return;
  // The split is the midpoint between p and 1. With p = 0.4 it is 0.7: r up to 0.4 gives nothing,
  // above 0.4 up to 0.7 a coin word, above 0.7 a ruby word.
  if (r > 0.5f * p + 0.5f) {
    FlowHost::Current().ReportEventByConfig("ruby_bonus_show", false, false);
    // One object a letter makes the word's length the size of the reward: a six-letter word later
    // pays 6.
    CreateWordLineData(kTypeRuby, 1, -1);
  } else {
    FlowHost::Current().ReportEventByConfig("coin_bonus_show", false, false);
    CreateWordLineData(kTypeCoin, 1, -1);
  }
}

void WordLineObjCtrl::CreateWordLineData(int32_t type, int32_t count, int32_t lettersPerWord) {
  if (!curLevelProgress) return;
  // A copy, so that striking out words here leaves the level's own list whole.
  std::vector<std::string> candidates = curLevelProgress->words;
  // Erases the first match only, so a word listed twice stays a candidate once; a word not in the
  // list changes nothing.
  auto removeOnce = [&candidates](const std::string& word) {
    auto found = std::find(candidates.begin(), candidates.end(), word);
    if (found != candidates.end()) candidates.erase(found);
  };
  // One occurrence per word that carries objects, not one per object.
  std::vector<std::string> carrying;
  // The progress holds one entry per letter. Without this step a word with two objects would be
  // struck out twice, and a second listing of it would be lost as well.
  for (const WordLineObjData& obj : curLevelProgress->wordLineObjs) {
    if (std::find(carrying.begin(), carrying.end(), obj.word) == carrying.end()) {
      carrying.push_back(obj.word);
    }
  }
  for (const std::string& word : carrying)
    removeOnce(word);
  if (curLevelProgress->stampTicket) removeOnce(curLevelProgress->stampTicket->word);
  // Asking for 5 words with 3 candidates gives 3; a negative count or an empty list gives 0, and
  // nothing is added.
  count = std::clamp(count, 0, static_cast<int32_t>(candidates.size()));
  for (const std::string& word :
       TesselFramework::CustomExtensions::GetRandomChilds(candidates, count)) {
    std::vector<WordLineObjData> objs = CreateWords(word, type, lettersPerWord);
    curLevelProgress->wordLineObjs.insert(curLevelProgress->wordLineObjs.end(), objs.begin(),
                                          objs.end());
  }
}

std::vector<WordLineObjData> WordLineObjCtrl::CreateWords(const std::string& word, int32_t type,
                                                          int32_t count) {
  std::vector<WordLineObjData> objs;
  // Letters are counted in UTF-16 units, so "é" is one index and not the two bytes it takes in
  // UTF-8.
  const auto length = static_cast<int32_t>(base::ToUtf16(word).size());
  if (length == 0) return objs;
  // The full length fails the test below and so reaches the loop that covers every letter. Any
  // other negative count ends up there too.
  if (count == -1) count = length;
  if (count >= 0 && count < length) {
    std::vector<bool> taken(static_cast<size_t>(length), false);
    for (int32_t i = 0; i < count; ++i) {
      int32_t index = base::Random::Global().Range(0, length);
      // A taken letter moves the draw on to the next free one, wrapping at the end: with length 5
      // and letters 3 and 4 taken, a draw of 3 lands on 0. The loop ends because count is below
      // length, which leaves a free letter.
      while (taken[static_cast<size_t>(index)])
        index = (index + 1) % length;
      taken[static_cast<size_t>(index)] = true;
      objs.push_back({type, word, index});
    }
    return objs;
  }
  for (int32_t i = 0; i < length; ++i)
    objs.push_back({type, word, i});
  return objs;
}

namespace {

// The bonus dialog with the word's reward. The level's finish check waits while the dialog is
// open and resumes when it is gone; a dialog that answers before it returns (not shown) leaves
// the check running, so no level waits for a dialog that never opened.
void OpenBonusDialog(PropItem reward) {
  struct Opening {
    bool inShow = true;
    bool closedInShow = false;
  };
  // Shared with the callback, which may run after this function has returned and its locals are
  // gone.
  auto opening = std::make_shared<Opening>();
  base::Service<BonusRewardDialog>::Get().Show({reward}, [opening](bool /*shown*/) {
    if (opening->inShow) {
      opening->closedInShow = true;
      return;
    }
    EnumEventSystem::S().Send(EventID::AllFlyFinish);
  });
  // From here on a callback means that a dialog which stayed open has closed, so it sends
  // AllFlyFinish to resume the check paused below.
  opening->inShow = false;
  if (!opening->closedInShow) EnumEventSystem::S().Send(EventID::PauseGameFinishCheck);
}

}  // namespace

void WordLineObjCtrl::CollectLineObj(const std::vector<WordLineObjData>& objs,
                                     const ObjectPositions* objsPos) {
  if (objs.empty()) return;
  // The last object speaks for the whole word: its type picks the reward and its letter the place
  // of the animation, while the number of objects is the amount.
  const WordLineObjData& last = objs.back();
  const auto count = static_cast<int32_t>(objs.size());
  FlowPanels& panels = FlowPanels::Current();
  switch (last.type) {
    case kTypeRuby:
      OpenBonusDialog(PropItem(PropEnum::Diamond, count));
      break;
    case kTypeCoin:
      OpenBonusDialog(PropItem(PropEnum::Coin, count));
      break;
    case kTypeChristmas:
      // Without positions this leaves before the inventory is touched. A map that merely lacks the
      // last letter still credits the items and skips only the animation.
      if (!objsPos) return;
      PropMgr::S().AddProp(PropEnum::Christmas, count, true);
      if (auto over = objsPos->find(last.index); over != objsPos->end()) {
        panels.PlayUpAnim(PropEnum::Christmas, 2, over->second.get());
      }
      break;
    default:
      break;
  }
}

void WordLineObjCtrl::CollectData(const WordLineObjData& data) {
  TesselFramework::SendPayload(EventID::OnCollectWordLineObj, data);
}

}  // namespace MainGame
