// Sections: list views, shaped graphics and mesh effects.
#include "presentation/widgets/WidgetComponents.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/widgets/AlphaGradient.h"
#include "presentation/widgets/GuideMaskImage.h"
#include "presentation/widgets/HollowCircleImage.h"
#include "presentation/widgets/IUListItemView.h"
#include "presentation/widgets/RoundedImage.h"
#include "presentation/widgets/RoundedRawImage.h"
#include "presentation/widgets/ScrollRectProtect.h"
#include "presentation/widgets/TextVerticalGradient.h"
#include "presentation/widgets/UGridListView.h"
#include "presentation/widgets/UIMeshModify.h"
#include "presentation/widgets/USimpleListView.h"

namespace TesselFramework {
namespace {

using engine::ComponentTypeBuilder;

// --- list views ------------------------------------------------------------------------------

template <class T>
void ListViewFields(ComponentTypeBuilder<T>& t) {
  t.Member("itemFormlet", &IUListView::itemFormlet)
      .Member("layout", &IUListView::layout)
      .Member("center", &IUListView::center)
      .Member("forceSiblingIndex", &IUListView::forceSiblingIndex)
      .Member("padding", &IUListView::padding)
      .Member("spacing", &IUListView::spacing)
      .Member("moveTime", &IUListView::moveTime)
      .Member("m_ScrollRect", &IUListView::m_ScrollRect)
      .Member("content", &IUListView::content)
      .Member("viewPort", &IUListView::viewPort)
      .Field("autoAdjustPosition", &IUListView::set_autoAdjustPosition);
}

void RegisterListViews(engine::ComponentRegistry& r) {
  auto simple = r.Register<USimpleListView>();
  ListViewFields(simple);
  simple.Member("alignment", &USimpleListView::alignment)
      .Member("lstItems", &USimpleListView::lstItems);
  auto grid = r.Register<UGridListView>();
  ListViewFields(grid);
  grid.Member("m_MaxRow", &UGridListView::m_MaxRow).Member("m_MaxCol", &UGridListView::m_MaxCol);
  r.Register<IUListItemView>();
  r.Register<ScrollRectProtect>().Member("m_Rect", &ScrollRectProtect::m_Rect);
}

// --- shaped graphics and mesh effects ---------------------------------------------------------

// The plain graphic is no template component of its own, so its fields come one by one.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& t) {
  t.Field("color", &engine::Graphic::set_color)
      .Field("material", &engine::Graphic::set_material)
      .Field("raycastTarget", &engine::Graphic::set_raycastTarget)
      .Field("raycastPadding", &engine::Graphic::set_raycastPadding)
      .Field("maskable", &engine::Graphic::set_maskable);
}

void RegisterShapes(engine::ComponentRegistry& r) {
  r.Register<RoundedImage>()
      .Inherit<engine::Image>()
      .Member("Radius", &RoundedImage::Radius)
      .Member("TriangleNum", &RoundedImage::TriangleNum);
  r.Register<RoundedRawImage>()
      .Inherit<engine::RawImage>()
      .Member("Radius", &RoundedRawImage::Radius)
      .Member("TriangleNum", &RoundedRawImage::TriangleNum);
  auto hollow = r.Register<HollowCircleImage>();
  GraphicFields(hollow);
  hollow.Member("center", &HollowCircleImage::center)
      .Member("Radius", &HollowCircleImage::Radius)
      .Member("TriangleNum", &HollowCircleImage::TriangleNum);
  auto mask = r.Register<GuideMaskImage>();
  GraphicFields(mask);
  mask.Member("Radius", &GuideMaskImage::Radius)
      .Member("TriangleNum", &GuideMaskImage::TriangleNum)
      .Member("inner_trans", &GuideMaskImage::inner_trans)
      .Member("realtimeRefresh", &GuideMaskImage::realtimeRefresh)
      .Member("ShowHollowOut", &GuideMaskImage::ShowHollowOut);
  r.Register<TextVerticalGradient>()
      .Member("colorTop", &TextVerticalGradient::colorTop)
      .Member("colorBottom", &TextVerticalGradient::colorBottom);
  using Points = std::vector<engine::Vector3>;
  r.Register<UIMeshModify>()
      .Custom<Points>(
          "m_BindPos",
          [](const engine::TemplateJson& j, engine::TemplateParseContext& ctx) {
            return engine::TemplateValue<Points>::Parse(j, ctx);
          },
          [](UIMeshModify& c, const Points& points) { c.m_BindPos = points; })
      .Member("m_GraphicTarget", &UIMeshModify::m_GraphicTarget)
      .Member("m_Debug", &UIMeshModify::m_Debug);
  r.Register<AlphaGradient>()
      .Member("m_Target", &AlphaGradient::m_Target)
      .Member("m_MaxStep", &AlphaGradient::m_MaxStep);
}

}  // namespace

void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
  RegisterListViews(registry);
  RegisterShapes(registry);
}

}  // namespace TesselFramework
