#pragma once
// A scroll view on the test canvas (viewport filling it, content inside) with a list view of kind
// L on it and an item template of a given size, and the indices its render callback was asked
// for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/widgets/IUListItemView.h"
#include "presentation/widgets/IUListView.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using TesselFramework::IUListView;

class ListViewFixture : public uitest::UIFixture {
 protected:
  template <class L>
  L* MakeList(Vector2 viewSize, Vector2 itemSize,
              IUListView::Layout layout = IUListView::Layout::Vertical) {
    scroll = Make("Scroll", viewSize);
    scroll->AddComponent<engine::Image>()->set_color({0.1f, 0.1f, 0.1f, 1});
    scrollRect = scroll->AddComponent<ScrollRect>();
    GameObject* view = Make("Viewport", {0, 0}, scroll->transform());
    viewport = view->rectTransform();
    viewport->set_anchorMin({0, 0});
    viewport->set_anchorMax({1, 1});
    viewport->set_sizeDelta({0, 0});
    content = Make("Content", {0, 0}, viewport)->rectTransform();
    scrollRect->set_viewport(viewport);
    scrollRect->set_inertia(false);

    item = Make("Item", itemSize, scroll->transform());
    item->AddComponent<TesselFramework::IUListItemView>();
    item->AddComponent<engine::Image>();
    item->SetActive(false);

    L* list = scroll->AddComponent<L>();
    list->itemFormlet = item;
    list->layout = layout;
    list->content = content;
    list->viewPort = viewport;
    list->SetCellRenderAction([this](RectTransform* root, int32_t index) {
      rendered.push_back(index);
      root->gameObject()->set_name("Item " + std::to_string(index));
    });
    list->SetProgressAction([this](float p) { progress = p; });
    return list;
  }

  // The indices the list's items show now, in item order (free items left out).
  static std::vector<int32_t> Shown(const IUListView& list) {
    std::vector<int32_t> out;
    for (const auto& h : list.GetCellHandlerList()) {
      if (h->dataIndex() >= 0) out.push_back(h->dataIndex());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t i = from; i <= to; ++i)
      out.push_back(i);
    return out;
  }
  void ExpectNearContent(const IUListView* /*list*/, Vector2 size) const {
    uitest::ExpectNear(content->rect().size(), size);
  }
  // Moves the content and lets the scroll view report it.
  void ScrollTo(Vector2 anchored) {
    content->set_anchoredPosition(anchored);
    Frame();
  }

  GameObject* scroll = nullptr;
  ScrollRect* scrollRect = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  GameObject* item = nullptr;
  std::vector<int32_t> rendered;
  float progress = -1;
};

}  // namespace presentationtest
