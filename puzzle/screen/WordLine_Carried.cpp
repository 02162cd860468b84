// WordLine: what bees, stamp tickets and collectibles put on a line. A bee shows the word's
// first letter and puts a coin on every other letter; the coins are paid when the word is found
// and the currency bar is open to take them. A ticket or a collectible sits on one letter box
// and is taken when the word is found.
#include <algorithm>
#include <any>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "presentation/resources/SpriteLoader.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/SideFeatureRules.h"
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

namespace {

// Stretched over its letter box, `grow` units larger, centred.
void CoverBox(engine::GameObject* go, Word* box, float grow) {
  go->transform()->SetParent(box->transform(), false);
  if (engine::RectTransform* r = go->rectTransform()) {
    r->set_anchorMin({0, 0});
    r->set_anchorMax({1, 1});
    r->set_sizeDelta({grow, grow});
    r->set_anchoredPosition({0, 0});
  }
}

}  // namespace

void WordLine::CreateStampTicket() {
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress) return;
  MainGame::LevelScreenHost& host = MainGame::LevelScreenHost::Current();
  const MainGame::WordLineObjData* ticket = nullptr;
  if (!host.IsTestStampPeriod()) {
    if (progress->stampTicket && progress->stampTicket->word == _word)
      ticket = &*progress->stampTicket;
  } else if (host.IsActiveStamp()) {
    if (progress->stampTickets.empty()) host.CreateLevelTickets();
    for (const MainGame::WordLineObjData& t : progress->stampTickets) {
      if (t.word == _word) {
        ticket = &t;
        break;
      }
    }
  }
  if (!ticket) return;
  m_HasStampTicket = true;
  m_TicketIndex = ticket->index;
  if (!wordLineFormlet || m_TicketIndex < 0 || m_TicketIndex >= static_cast<int32_t>(_words.size()))
    return;
  Word* box = _words[static_cast<size_t>(m_TicketIndex)].get();
  if (!box) return;
  wordLineFormlet->gameObject()->SetActive(true);
  wordLineFormlet->set_enabled(true);
  CoverBox(wordLineFormlet->gameObject(), box, 4);
}

void WordLine::CollectStampTicket() {
  if (!m_HasStampTicket) return;
  MainGame::LevelScreenHost& host = MainGame::LevelScreenHost::Current();
  if (wordLineFormlet) wordLineFormlet->set_enabled(false);
  if (!host.IsTestStampPeriod()) host.RefreshTicket(1, host.CurrentLevelNum());
  m_HasStampTicket = false;
  TesselFramework::SendPayload(MainGame::EventID::OnStampTicketCollected,
                               StampTicketCollected{wordLineFormlet});
}

void WordLine::CreateWordLineObj() {
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress || progress->wordLineObjs.empty()) return;
  for (auto& obj : m_WordLineObjs)
    if (obj) engine::Destroy(obj.get());
  m_WordLineObjs.clear();
  _wordLineDatas.clear();
  _objsPos.clear();
  MainGame::LevelScreenHost& host = MainGame::LevelScreenHost::Current();
  for (const MainGame::WordLineObjData& data : progress->wordLineObjs) {
    if (data.word != _word) continue;
    // A coin or ruby is paid by an ad: without one ready, it and the rest stay off the line.
    if ((data.type == 4 || data.type == 5) && !host.IsRewardAdReady()) break;
    if (_objsPos.contains(data.index)) continue;  // one collectible a letter
    _wordLineDatas.push_back(data);
    if (data.index < 0 || data.index >= static_cast<int32_t>(_words.size())) continue;
    Word* box = _words[static_cast<size_t>(data.index)].get();
    if (!box) continue;
    _objsPos[data.index] = engine::Ref<engine::GameObject>(box->gameObject());
    if (!wordLineFormlet) continue;
    engine::Image* icon = engine::Instantiate(wordLineFormlet.get(), box->transform(), false);
    icon->gameObject()->SetActive(true);
    icon->set_enabled(true);
    if (auto name = MainGame::SideFeatureRules::WordLineSpriteName(data.type))
      if (auto sprite = TesselFramework::SpriteLoader::S().GetSpriteByName(*name))
        icon->set_sprite(sprite);
    CoverBox(icon->gameObject(), box, 22);
    m_WordLineObjs.emplace_back(icon->gameObject());
  }
}

void WordLine::CollectTourBadge() {
  MainGame::LevelScreenHost& host = MainGame::LevelScreenHost::Current();
  if (!host.IsBadgeLevel()) return;
  host.AddSelfBadge(transform()->position() + engine::Vector3{_width / 2, -_height / 2, 0});
}

}  // namespace UI
