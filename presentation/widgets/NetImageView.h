#pragma once
// NetImageView: shows a picture downloaded from a web address in the raw image beside it, through
// the counted resource system (the resource "NetImage:" + address, NetRes.h), so views that show
// the same address share one download and one texture.
//
//   view->RegisterShowCallback([this] { frame->SetActive(true); });
//   view->set_imageUrl(profile.avatarUrl);
//
// Each held resource carries one reference of this view, in exactly one of two fields: m_Res (the
// address asked for) and m_PreRes (the previous picture, kept on screen while the new one loads
// when m_HideWhenLoading is false). With m_HideWhenLoading true (the default) the element is
// hidden from the request until the new picture is shown. An empty address shows nothing and
// loads nothing; a failed download leaves the element hidden (or empty). Offline, or with no
// address configured, the element simply stays hidden and whatever sits behind it (the
// template's placeholder) shows.
//
// Only the finish of the current request is acted on: a previous resource still loading when the
// address changed never puts its (old) picture on the element.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class RawImage;
}

namespace TesselFramework {

class IRes;

class NetImageView : public engine::Cloneable<NetImageView> {
 public:
  static constexpr std::string_view kComponentName = "NetImageView";

  NetImageView() = default;
  // A copy holds no resource of its own until it asks (when it is created).
  NetImageView(const NetImageView& other);
  ~NetImageView() override;

  const std::string& imageUrl() const { return m_Url; }
  // A different address is stored and loaded; the same one does nothing.
  void set_imageUrl(const std::string& value);
  const std::string& prefixKey() const { return m_PrefixKey; }
  void set_prefixKey(std::string value) { m_PrefixKey = std::move(value); }
  void RegisterShowCallback(std::function<void()> callBack) {
    m_ShowCallback = std::move(callBack);
  }

  void RequestUpdateImage();
  void OnCloned(const engine::CloneMap& map) override;
  void OnResLoadFinish(bool result, IRes* res);

  // The resources held (for tests and dumps).
  IRes* currentRes() const { return m_Res.get(); }
  IRes* previousRes() const { return m_PreRes.get(); }

  // Template fields.
  engine::Ref<engine::RawImage> m_Image;
  std::string m_PrefixKey = "NetImage:";
  std::string m_Url;
  bool m_HideWhenLoading = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Takes this view's listener off the resource and hands its reference back.
  void Release(std::shared_ptr<IRes>& res);

  std::shared_ptr<IRes> m_Res;
  std::shared_ptr<IRes> m_PreRes;
  std::function<void()> m_ShowCallback;
};

}  // namespace TesselFramework
