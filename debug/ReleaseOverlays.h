#pragma once
// The per-release testers' overlays (_11v1Test .. _4v2Test): A/B overlays with no marked
// operations whose template buttons drive the features of their release. Buttons of an array
// ("btn", "buttons", "btns", ...) are "Canvas/ABObj/<array>/<index>", single ones
// "Canvas/ABObj/fields/<name>". Props are added without their events. Where a feature is not part
// of this build (the garden race, the tournament's records and screen, the pet record, the
// Christmas map, the sign-in record's reset), the button logs "<overlay>: <operation>: not in
// this build" and changes nothing.
#include <functional>
#include <string>

#include "debug/ABTestBase.h"

namespace MainGame {

class ReleaseOverlay : public ABTestBase {
 protected:
  void RefreshABText() override {}
  // The action of a template button; false when the template lacks it.
  bool BindArray(const std::string& array, int index, std::function<void()> action);
  bool BindField(const std::string& name, std::function<void()> action);
  bool BindPath(const std::string& path, std::function<void()> action);
  void NotBuilt(const std::string& operation) const;
  static void AddPropSilently(int32_t prop, int32_t count);
};

class _11v1Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
  void RefreshABText() override;
};
class _11v2Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
  void RefreshABText() override;
};
class _11v3Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
};
class _11v4Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
};
class _12v2Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
  void Update() override;
};
class _12v4Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
};
class _2v2Test : public ReleaseOverlay {};
class _2v3Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
};
class _3v1Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
  void RefreshABText() override;
};
class _4v1Test : public ReleaseOverlay {};
class _4v2Test : public ReleaseOverlay {
 protected:
  void OnStart() override;
};

}  // namespace MainGame
