#pragma once
// The small enumerations that the panel manager and the panel base classes both read.
#include <cstdint>

#include "base/EnumNames.h"

namespace TesselFramework {

// The layer from which an opened panel's sort index comes (UIRoot hands them out).
enum class PanelType : uint8_t {
  Bottom = 0,  // always 0: under every other panel
  Auto = 1,    // the next index of the ordinary counter (20, 30, ...)
  Top = 2,     // the next index of the top counter (10,000,010, ...)
};

// What a panel does to the panels below it; the flags combine.
enum class PanelHideMask : uint8_t {
  None = 0,
  UnInteractive = 1,  // panels below take no input
  Hide = 2,           // panels below are not shown
};
constexpr PanelHideMask operator|(PanelHideMask a, PanelHideMask b) {
  return static_cast<PanelHideMask>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(PanelHideMask mask, PanelHideMask flag) {
  return (static_cast<uint8_t>(mask) & static_cast<uint8_t>(flag)) != 0;
}
constexpr auto EnumNames(PanelHideMask) {
  using enum PanelHideMask;
  return base::EnumTable<PanelHideMask>({{None, "None"},
                                         {UnInteractive, "UnInteractive"},
                                         {Hide, "Hide"},
                                         {static_cast<PanelHideMask>(3), "UnInteractive, Hide"}});
}

// The messages on a panel's private view-event bus. 1 to 3 are requests from a page to its
// panel; 4 to 7 are announcements from the panel to all its pages; 0 and 8 are never sent.
enum class ViewEvent : int32_t {
  MIN = 0,
  Action_ClosePanel = 1,
  Action_HidePanel = 2,
  Action_ShowPanel = 3,
  OnPanelOpen = 4,
  OnPanelClose = 5,
  OnParamUpdate = 6,
  OnSortingLayerUpdate = 7,
  DumpTest = 8,
};

// A panel's answer to the back key. Bit 1: lower panels do not get the key; bit 2: the key
// counts as handled.
enum class BackKeyCodeResult : int32_t {
  NONE = 0,
  BLOCK = 1,
  PROCESS = 2,
  PROCESS_AND_BLOCK = 3,
};

// How a page's open and close are reported to the panel-event logger.
enum class PanelEventLogType : int32_t {
  None = 0,
  Single = 1,
  LifeCircleSingle = 2,
  Repeat = 3,
  Mix = 4,
};
constexpr auto EnumNames(PanelEventLogType) {
  using enum PanelEventLogType;
  return base::EnumTable<PanelEventLogType>({{None, "None"},
                                             {Single, "Single"},
                                             {LifeCircleSingle, "LifeCircleSingle"},
                                             {Repeat, "Repeat"},
                                             {Mix, "Mix"}});
}

}  // namespace TesselFramework
