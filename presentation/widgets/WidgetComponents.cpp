// Sections: list views.
#include "presentation/widgets/WidgetComponents.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/widgets/IUListItemView.h"
#include "presentation/widgets/ScrollRectProtect.h"
#include "presentation/widgets/UGridListView.h"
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

}  // namespace

void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
  RegisterListViews(registry);
}

}  // namespace TesselFramework
