/*
 * Keeps the enabled layers in a map and gives the image the full list after each change.
 */
#include "app/chart_overlays.h"

#include <utility>
#include <vector>

void TChartOverlays::Show(ChartOverlay which, platform::TImage::TOverlay paint) {
  on_[which] = std::move(paint);
  Apply();
}

void TChartOverlays::Hide(ChartOverlay which) {
  if (on_.erase(which) > 0) Apply();
}

void TChartOverlays::HideAll() {
  if (on_.empty()) return;
  on_.clear();
  Apply();
}

void TChartOverlays::Apply() {
  std::vector<platform::TImage::TOverlay> layers;
  // Map order follows the enum, whatever the order of Show calls.
  for (const auto& [which, paint] : on_) layers.push_back(paint);
  image_.SetOverlays(std::move(layers));
}
