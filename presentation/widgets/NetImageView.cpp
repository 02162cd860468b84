/*
 * Turns an address into a counted resource, listens for its load and puts the resulting texture on
 * the raw image. A request first drops any older kept picture, then releases the current resource
 * or sets it aside, and finally takes the new one. Release undoes both the listener and the
 * reference, so each must be in place exactly once for every held resource.
 */
#include "presentation/widgets/NetImageView.h"

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/RawImage.h"
#include "presentation/resources/IRes.h"
#include "presentation/resources/ResMgr.h"

namespace TesselFramework {

// The two resource fields are left out because their reference and listener belong to the other
// view.
NetImageView::NetImageView(const NetImageView& other)
    : Cloneable(other),
      m_Image(other.m_Image),
      m_PrefixKey(other.m_PrefixKey),
      m_Url(other.m_Url),
      m_HideWhenLoading(other.m_HideWhenLoading),
      m_ShowCallback(other.m_ShowCallback) {}

// Release empties the pointer it is given, so running again after OnDestroy does nothing.
NetImageView::~NetImageView() {
  Release(m_Res);
  Release(m_PreRes);
}

void NetImageView::OnCloned(const engine::CloneMap& map) {
  m_Image = map.Remap(m_Image);
}

void NetImageView::Awake() {
  if (!m_Image) m_Image = gameObject()->GetComponent<engine::RawImage>();
  RequestUpdateImage();
}

void NetImageView::OnDestroy() {
  Release(m_Res);
  Release(m_PreRes);
}

void NetImageView::set_imageUrl(const std::string& value) {
  if (value == m_Url) return;
  m_Url = value;
  RequestUpdateImage();
}

void NetImageView::Release(std::shared_ptr<IRes>& res) {
  if (!res) return;
  res->UnRegisterResListener(ResListener(this, &NetImageView::OnResLoadFinish));
  res->SubRef();
  res.reset();
  if (ResMgr* mgr = ResMgr::live()) mgr->SetResMapDirty();
}

void NetImageView::RequestUpdateImage() {
  Release(m_PreRes);
  if (m_Res) {
    if (m_HideWhenLoading)
      Release(m_Res);
    else
      m_PreRes = std::move(m_Res);  // its reference and listener move with it
    m_Res.reset();
  }
  // While a previous picture is kept, the element stays enabled to go on showing it.
  if (m_Image && !m_PreRes) m_Image->set_enabled(false);
  if (m_Url.empty()) return;
  std::shared_ptr<IRes> res = ResMgr::S()->GetRes(m_PrefixKey + m_Url, true);
  if (!res) return;  // no kind of resource for the key (logged by the factory)
  // Stored before the load starts, because OnResLoadFinish ignores any resource that is not m_Res,
  // even one finishing inside LoadAsync.
  m_Res = res;
  res->AddRef();
  res->RegisterResListener(ResListener(this, &NetImageView::OnResLoadFinish));
  res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes* res) {
  if (res == nullptr || res != m_Res.get()) return;  // a previous request's late finish
  // Done before the result is checked, so a failed load gives the previous reference back too.
  Release(m_PreRes);
  if (!m_Image || !result) return;
  m_Image->set_enabled(true);
  if (auto texture = res->asset().As<engine::Texture>()) m_Image->set_texture(texture);
  if (m_ShowCallback) m_ShowCallback();
}

}  // namespace TesselFramework
