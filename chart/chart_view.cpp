#include "chart/chart_view.h"

#include "binomial/binomial.h"
#include "chart/bar_chart.h"
#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"

namespace chart {

void ChartView::Clear(canvas::Surface& surface, int Wi, int Hi) {
  drawn_ = false;
  ClearChart(surface, Wi, Hi);
}

void ChartView::Draw(canvas::Surface& surface, int Wi, int Hi, std::int32_t N, rtl::extended p,
                     const binomial::ProbabilityTable& table) {
  drawn_ = false;
  CheckTableSize(N, table.size());
  chart_.geometry = ChartGeometry(Wi, Hi, N);
  chart_.p = p;
  // A copy of the entries as they are, bit for bit, for the questions about what was
  // drawn; into the last chart's block where it is large enough.
  chart_.probabilities.assign(table.begin(), table.end());
  chart_.maximum = table.empty() ? 0 : binomial::TableMaximum(table);
  Paint(surface, chart_);
  drawn_ = true;
}

std::optional<SlotRange> ChartView::SlotsAt(int x, int y) const {
  if (!drawn_ || y < 0 || y >= chart_.geometry.Height()) return std::nullopt;
  return chart_.geometry.SlotsUnder(x);
}

std::optional<ChartPoint> ChartView::SlotFoot(std::int32_t k) const {
  if (!drawn_ || k < 0 || k > chart_.N()) return std::nullopt;
  return chart_.geometry.SlotFoot(k);
}

std::string ChartView::AccessibleName() const {
  if (!drawn_) return Name();
  return Name() + ", N = " + rtl::IntToStr(chart_.N()) + ", p = " + rtl::FloatToShortestText(chart_.p);
}

}  // namespace chart
