#pragma once
// What the window shows over GO's chart on the screen only: each overlay a layer that the
// window's extras turn on and off, drawn in a fixed order over a copy of GO's bitmap
// (platform::TImage::SetOverlays), which itself stays as GO drew it. Copy and Save take
// the chart as shown.

#include <map>

#include "platform/image.h"

// The layers, in the order they are drawn: a later one lies over an earlier one.
enum class ChartOverlay {
  kSelectedRange,  // the bars of the range selected, in the highlight colour
  kNormalCurve,    // the normal approximation's curve (chart/normal_curve.h)
};

class TChartOverlays {
 public:
  explicit TChartOverlays(platform::TImage& image) : image_(image) {}

  // Turns which on, drawn by paint, or draws it anew.
  void Show(ChartOverlay which, platform::TImage::TOverlay paint);
  void Hide(ChartOverlay which);
  // Every layer off: the image shows GO's bitmap as it is.
  void HideAll();

 private:
  // Gives the image the layers that are on, in their order.
  void Apply();

  platform::TImage& image_;
  std::map<ChartOverlay, platform::TImage::TOverlay> on_;
};
