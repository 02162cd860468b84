// WordLine: what bees, stamp tickets and collectibles put on a line. A bee shows the word's
// first letter and puts a coin on every other letter; the coins are paid when the word is found
// and the currency bar is open to take them.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/WordLine.h"

namespace UI {
namespace {

constexpr float kCoinFlySeconds = 0.5f;
constexpr float kCoinGoneSeconds = 0.6f;

}  // namespace

void WordLine::ShowBee(float waitTime) {
  StartCoroutine(ShowBeeIEnumerator(waitTime));
}

engine::Routine WordLine::ShowBeeIEnumerator(float waitTime) {
  if (waitTime > 0) co_await engine::WaitForSeconds(waitTime);
  // A line found meanwhile has no boxes left to carry coins.
  if (_isFind || _words.empty()) co_return;
  if (Word* first = _words.front().get()) first->ShowWord();
  if (!beeCoins) co_return;
  for (size_t i = 1; i < _words.size(); ++i) {
    Word* box = _words[i].get();
    if (!box) continue;
    engine::GameObject* coin = engine::Instantiate(beeCoins.get(), transform(), false);
    coin->SetActive(true);
    coin->transform()->set_position(box->transform()->position());
    _beeCoins.emplace_back(coin);
  }
}

void WordLine::CollectBeeCoins() {
  if (!HasBeeCoins()) return;
  MainGame::LevelScreenHost& host = MainGame::LevelScreenHost::Current();
  const std::optional<engine::Vector3> bar = host.CoinBarPosition();
  if (!bar) return;
  // The coins leave the line (which may be laid out again) and keep their place on screen.
  engine::Transform* above = transform()->root();
  for (auto& ref : _beeCoins) {
    engine::GameObject* coin = ref.get();
    if (!coin) continue;
    coin->transform()->SetParent(above, true);
    host.RefreshCoinsNoEvent(1);
    engine::TweenMove(coin->transform(), *bar, kCoinFlySeconds).OnComplete([] {
      MainGame::LevelScreenHost::Current().SendCoinRefresh();
    });
    engine::Ref<engine::GameObject> gone(coin);
    TesselFramework::CustomExtensions::CallWithDelay(this, kCoinGoneSeconds, [gone] {
      if (gone) engine::Destroy(gone.get());
    });
  }
  _beeCoins.clear();
  if (Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress()) {
    progress->RemoveBeeWord(_word);
    host.SaveLevelProgress();
  }
}

bool WordLine::hasStampTicket() const {
  const Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress || _isFind) return false;
  if (progress->stampTicket && progress->stampTicket->word == _word) return true;
  return std::any_of(progress->stampTickets.begin(), progress->stampTickets.end(),
                     [this](const MainGame::WordLineObjData& t) { return t.word == _word; });
}

bool WordLine::HasLineObj() const {
  const Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress) return false;
  return std::any_of(progress->wordLineObjs.begin(), progress->wordLineObjs.end(),
                     [this](const MainGame::WordLineObjData& o) { return o.word == _word; });
}

}  // namespace UI
