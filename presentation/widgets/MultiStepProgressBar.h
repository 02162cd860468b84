#pragma once
// MultiStepProgressBar: one progress value (0 .. 1) shown over a row of filled images, segment
// by segment: each image covers its share of the whole, so shares 0.25, 0.25, 0.5 at progress
// 0.6 fill 1, 1 and 0.2. With m_AutoBiild the shares are the widths of the images over the
// bar's width, taken when the component wakes. A segment of no share is full once the progress
// reaches its start.
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace TesselFramework {

class MultiStepProgressBar : public engine::Cloneable<MultiStepProgressBar> {
 public:
  static constexpr std::string_view kComponentName = "MultiStepProgressBar";

  bool m_AutoBiild = false;

  const std::vector<engine::Ref<engine::Image>>& targetImages() const { return m_TargetImages; }
  void set_targetImages(std::vector<engine::Ref<engine::Image>> value);
  float progress() const { return m_Progress; }
  // Clamped to 0 .. 1; the images follow.
  void set_progress(float value);
  const std::vector<float>& precents() const { return m_Precents; }
  void set_precents(std::vector<float> value);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void UpdateImages();
  void DeriveShares();

  std::vector<engine::Ref<engine::Image>> m_TargetImages;
  float m_Progress = 0;
  std::vector<float> m_Precents;
};

}  // namespace TesselFramework
