/*
 * Chooses the class for a resource name and takes an object from that class's Allocate. Creation
 * by name asks the asset table's creator first and then the prefix list from its end; creation by
 * kind skips both and switches on the number. All state sits behind S(), whose first use sets the
 * pool limits and registers the built-in prefixes, so creators registered by callers always come
 * later in the list and win.
 */
#include "presentation/resources/ResFactory.h"

#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/resources/AssetBundleRes.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/AssetRes.h"
#include "presentation/resources/HotUpdateRes.h"
#include "presentation/resources/InternalRes.h"
#include "presentation/resources/LocalAudioRes.h"
#include "presentation/resources/NetRes.h"

namespace TesselFramework {

// The table's creator stands outside the list so that no later registration can get ahead of it.
struct ResFactory::State {
  std::vector<std::shared_ptr<IResCreatorWrap>> s_CreatorList;
  std::shared_ptr<IResCreatorWrap> s_AssetResCreatorWrap;
};

namespace {

// The three kinds the asset table names live in bundles: a bundle, an asset of one, a scene.
std::shared_ptr<IRes> AllocateBundled(int16_t assetType, const std::string& name) {
  switch (assetType) {
    case eResType::kAssetBundle:
      return AssetBundleRes::Allocate(name);
    case eResType::kABAsset:
      return AssetRes::Allocate(name);
    case eResType::kABScene:
      return SceneRes::Allocate(name);
    default:
      // Null without a log line: the caller decides whether another kind may still fit.
      return nullptr;
  }
}

}  // namespace

ResFactory::State& ResFactory::S() {
  static State* state = [] {
    auto* made = new State();  // lives for the whole run
    ObjectPool<AssetBundleRes>::S().set_maxCacheCount(20);
    ObjectPool<AssetRes>::S().set_maxCacheCount(40);
    ObjectPool<InternalRes>::S().set_maxCacheCount(40);
    ObjectPool<NetImageRes>::S().set_maxCacheCount(20);
    ObjectPool<LocalAudioRes>::S().set_maxCacheCount(5);
    made->s_AssetResCreatorWrap = std::make_shared<AssetResCreatorWrap>();
    // The order of these calls is the reverse of the search order, so "Resources/" is tried last
    // of all.
    made->s_CreatorList.push_back(std::make_shared<ResCreatorWrap>(
        InternalRes::kPrefix, [](const std::string& name) { return InternalRes::Allocate(name); }));
    made->s_CreatorList.push_back(std::make_shared<ResCreatorWrap>(
        NetImageRes::kPrefix, [](const std::string& name) { return NetImageRes::Allocate(name); }));
    made->s_CreatorList.push_back(std::make_shared<ResCreatorWrap>(
        NetTextRes::kPrefix, [](const std::string& name) { return NetTextRes::Allocate(name); }));
    made->s_CreatorList.push_back(std::make_shared<ResCreatorWrap>(
        HotUpdateRes::kPrefix,
        [](const std::string& name) { return HotUpdateRes::Allocate(name); }));
    made->s_CreatorList.push_back(std::make_shared<ResCreatorWrap>(
        LocalAudioRes::kPrefix,
        [](const std::string& name) { return LocalAudioRes::Allocate(name); }));
    return made;
  }();
  return *state;
}

bool AssetResCreatorWrap::CheckResType(const std::string& name) const {
  return AssetDataTable::S().GetAssetData(name) != nullptr;
}

// Looks the entry up again because it may be called without CheckResType. An entry of a kind other
// than the three bundled ones gives null.
std::shared_ptr<IRes> AssetResCreatorWrap::CreateRes(const std::string& name) const {
  const AssetData* entry = AssetDataTable::S().GetAssetData(name);
  if (entry == nullptr) return nullptr;
  return AllocateBundled(entry->assetType(), name);
}

void ResFactory::RegisterResCreate(const std::string& key, ResCreator creator) {
  // An empty key would match every name and hide all creators registered before it, and an empty
  // function would throw when called.
  if (!creator || key.empty()) {
    Log::e("Register InValid Creator.");
    return;
  }
  RegisterResCreateWarp(std::make_shared<ResCreatorWrap>(key, std::move(creator)));
}

void ResFactory::RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap) {
  if (!wrap) {
    Log::e("Register InValid Wrap.");
    return;
  }
  S().s_CreatorList.push_back(std::move(wrap));
}

std::shared_ptr<IRes> ResFactory::Create(const std::string& name) {
  State& state = S();
  // The table's answer is final: if its creator returns null, the prefixes are not tried.
  if (state.s_AssetResCreatorWrap->CheckResType(name)) {
    return state.s_AssetResCreatorWrap->CreateRes(name);
  }
  // Counts down with an unsigned index: the test comes before the decrement, so five creators are
  // visited as 4 to 0 and an empty list is skipped. With keys "Net" and later "NetImage:", the
  // later one gets "NetImage:x".
  for (size_t i = state.s_CreatorList.size(); i-- > 0;) {
    if (state.s_CreatorList[i]->CheckResType(name)) return state.s_CreatorList[i]->CreateRes(name);
  }
  Log::e("Not Find ResCreate For Res:" + name);
  return nullptr;
}

std::shared_ptr<IRes> ResFactory::Create(const std::string& name, int16_t assetType) {
  // Called only for its first-use setup; without it, objects could be pooled before the limits are
  // set.
  S();
  if (std::shared_ptr<IRes> bundled = AllocateBundled(assetType, name)) return bundled;
  switch (assetType) {
    case eResType::kInternal:
      return InternalRes::Allocate(name);
    case eResType::kNetImageRes:
      return NetImageRes::Allocate(name);
    case eResType::kHotUpdateRes:
      return HotUpdateRes::Allocate(name);
    // Downloaded texts and local audio have no case here, so this overload cannot make them; they
    // are created by name.
    default:
      Log::e("Invalid assetType :" + std::to_string(assetType));
      return nullptr;
  }
}

}  // namespace TesselFramework
