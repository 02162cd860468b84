/*
 * Makes the board's components known to the template system, tying each template key to the C++
 * field it fills. RegisterBoardTypes is the entry point: it has the presentation types registered
 * first, then runs Register once on the shared registry. Register is one chain of calls per
 * component, with a custom parser for the one field that takes a list of strings.
 */
#include "puzzle/board/BoardComponents.h"

#include <mutex>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "presentation/setup/PresentationSetup.h"
#include "puzzle/board/BlockSkin.h"
#include "puzzle/board/BoardPreview.h"
#include "puzzle/board/CellIntroAnims.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/UIAnimation.h"

namespace UI::Board {
namespace {

// In each Member call the string is the key a template writes and the pointer is the field that
// receives it. Renaming a C++ field needs the pointer changed here, while changing the string
// breaks the templates that use the old key. A new field can't be set from a template until it has
// a line here.
void Register(engine::ComponentRegistry& r) {
  r.Register<UIAnimation>()
      .Member("id", &UIAnimation::id)
      .Member("type", &UIAnimation::type)
      .Member("loopType", &UIAnimation::loopType)
      .Member("style", &UIAnimation::style)
      .Member("duration", &UIAnimation::duration)
      .Member("startDelay", &UIAnimation::startDelay)
      .Member("startOnFirstFrame", &UIAnimation::startOnFirstFrame)
      .Member("useCurrentFrom", &UIAnimation::useCurrentFrom)
      .Member("playOnStart", &UIAnimation::playOnStart)
      .Member("fromValue", &UIAnimation::fromValue)
      .Member("toValue", &UIAnimation::toValue)
      .Member("fromColor", &UIAnimation::fromColor)
      .Member("toColor", &UIAnimation::toColor)
      .Member("destroyOnFinish", &UIAnimation::destroyOnFinish);
  r.Register<LetterTile>()
      .Member("LetterTileGroup", &LetterTile::LetterTileGroup)
      .Member("letterText", &LetterTile::letterText)
      .Member("bkgImage", &LetterTile::bkgImage);
  // Inherit brings in the keys of LetterTile, registered just above, so a template for this tile
  // can also give LetterTileGroup, letterText and bkgImage without their being listed again. A
  // field added to LetterTile therefore belongs in that chain, not in this one.
  r.Register<GridLetterTile>()
      .Inherit<LetterTile>()
      .Member("normalBgSprite", &GridLetterTile::normalBgSprite)
      .Member("selectBgSprite", &GridLetterTile::selectBgSprite)
      .Member("normalLetterColor", &GridLetterTile::normalLetterColor)
      .Member("selectedLetterColor", &GridLetterTile::selectedLetterColor)
      .Member("shakeAmount", &GridLetterTile::shakeAmount)
      .Member("shakeForce", &GridLetterTile::shakeForce)
      .Member("shakeAnimDuration", &GridLetterTile::shakeAnimDuration)
      .Member("twistAmount", &GridLetterTile::twistAmount)
      .Member("twistForce", &GridLetterTile::twistForce)
      .Member("twistAnimDuration", &GridLetterTile::twistAnimDuration)
      .Member("pulseAmount", &GridLetterTile::pulseAmount)
      .Member("pulseForce", &GridLetterTile::pulseForce)
      .Member("pulseAnimDuration", &GridLetterTile::pulseAnimDuration)
      .Member("moveAnimDuration", &GridLetterTile::moveAnimDuration)
      .Member("skeletonGraphic", &GridLetterTile::skeletonGraphic)
      .Member("skeletonWord", &GridLetterTile::skeletonWord)
      .Member("skeletonRect", &GridLetterTile::skeletonRect)
      .Member("baseRect", &GridLetterTile::baseRect)
      .Member("blockSkin", &GridLetterTile::blockSkin)
      .Member("oldGroup", &GridLetterTile::oldGroup)
      .Member("hintOutline", &GridLetterTile::hintOutline)
      .Member("defaultWidth", &GridLetterTile::defaultWidth)
      .Member("defaultScale", &GridLetterTile::defaultScale);
  // Just the two references come from the template. The skin id and normal letter colour are
  // private and are filled by Refresh at run time. Either reference may be left out, since
  // BlockSkin checks each one before using it.
  r.Register<BlockSkin>()
      .Member("skinImage", &BlockSkin::skinImage)
      .Member("skinText", &BlockSkin::skinText);
  r.Register<GridHandler>()
      .Member("letterTileFormlet", &GridHandler::letterTileFormlet)
      .Member("uiEffectRoot", &GridHandler::uiEffectRoot)
      .Member("effectSortingOrder", &GridHandler::effectSortingOrder);
  // EnterAnim lives in the outer UI namespace, unlike the board types around it, hence the
  // qualified name.
  r.Register<UI::EnterAnim>()
      .Member("top", &UI::EnterAnim::top)
      .Member("titleAndWords", &UI::EnterAnim::titleAndWords)
      .Member("bottom", &UI::EnterAnim::bottom)
      .Member("board", &UI::EnterAnim::board)
      .Member("topTarget", &UI::EnterAnim::topTarget)
      .Member("bottomTarget", &UI::EnterAnim::bottomTarget)
      .Member("boomCellAnim", &UI::EnterAnim::boomCellAnim)
      .Member("circleMoveAnim", &UI::EnterAnim::circleMoveAnim)
      .Member("moveFromSideAnim", &UI::EnterAnim::moveFromSideAnim)
      .Member("moveToRightAnim", &UI::EnterAnim::moveToRightAnim);
  // The words key goes through a pair of functions instead of a member pointer: the first parses
  // the JSON into a vector of strings, the second assigns that vector to the component. The
  // assignment replaces whatever words held before, so a template's list is not appended to a
  // default one.
  r.Register<BoardPreview>()
      .Member("grid", &BoardPreview::grid)
      .Member("enterAnim", &BoardPreview::enterAnim)
      .Member("wordList", &BoardPreview::wordList)
      .Custom<std::vector<std::string>>(
          "words",
          [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
            return engine::TemplateValue<std::vector<std::string>>::Parse(j, ctx);
          },
          [](BoardPreview& c, const std::vector<std::string>& v) { c.words = v; })
      .Member("seed", &BoardPreview::seed);
  using namespace MainGame;
  // The using directive above holds from there to the end of this function, so the registrations
  // before it are looked up without MainGame's names. The same key can recur from here on:
  // interval is registered for each of the four types that follow, and every entry writes to its
  // own class's field through the member pointer.
  r.Register<BoomCellAnim>()
      .Member("v1", &BoomCellAnim::v1)
      .Member("v2", &BoomCellAnim::v2)
      .Member("segment", &BoomCellAnim::segment)
      .Member("itemDelay", &BoomCellAnim::itemDelay)
      .Member("lineDelay", &BoomCellAnim::lineDelay)
      .Member("interval", &BoomCellAnim::interval)
      .Member("intervalOffset", &BoomCellAnim::intervalOffset)
      .Member("delta", &BoomCellAnim::delta);
  r.Register<CircleMoveAnim>()
      .Member("circleDelay", &CircleMoveAnim::circleDelay)
      .Member("interval", &CircleMoveAnim::interval);
  r.Register<MoveFromSideAnim>()
      .Member("disOffset", &MoveFromSideAnim::disOffset)
      .Member("v1", &MoveFromSideAnim::v1)
      .Member("v2", &MoveFromSideAnim::v2)
      .Member("segment", &MoveFromSideAnim::segment)
      .Member("interval", &MoveFromSideAnim::interval)
      .Member("colDelay", &MoveFromSideAnim::colDelay)
      .Member("rowDelay", &MoveFromSideAnim::rowDelay);
  r.Register<MoveToRightAnim>()
      .Member("interval", &MoveToRightAnim::interval)
      .Member("rowDelay", &MoveToRightAnim::rowDelay)
      .Member("colDelay", &MoveToRightAnim::colDelay)
      .Member("moveOffset", &MoveToRightAnim::moveOffset)
      .Member("backTime", &MoveToRightAnim::backTime)
      .Member("posOffset", &MoveToRightAnim::posOffset);
}

}  // namespace

void RegisterBoardTypes() {
  // This call sits outside the once flag, so it is made on every call of RegisterBoardTypes, and
  // it comes first so that the presentation types are in place before the board's own.
  TesselFramework::RegisterPresentationTypes();
  static std::once_flag once;
  // Threads that arrive together wait here until the first has finished registering, so none
  // returns with the board types half registered. If Register throws, the flag stays unset and the
  // next call runs it again from the start.
  std::call_once(once, [] { Register(engine::ComponentRegistry::Instance()); });
}

}  // namespace UI::Board
