/*
 * Keeps one text window in step with the chart: Open makes it on first use and reuses it
 * afterwards, while Follow only rewrites a visible one. The decimal separator is read at each
 * fill, so a changed setting shows at the next.
 */
#include "app/summary_window.h"

#include "binomial/summary.h"
#include "chart/summary_text.h"
#include "rtl/text_to_number.h"

const char kNoChartSummaryText[] = "No chart: the summary follows the next chart drawn.";

TSummaryWindow::TSummaryWindow(platform::TForm& owner) : owner_(owner) {}

TSummaryWindow::~TSummaryWindow() = default;

void TSummaryWindow::Open(const chart::DrawnChart& chart) {
  if (!window_) {
    window_ = std::make_unique<platform::TTextWindow>(owner_);
    window_->SetCaption("Summary");
  }
  window_->SetText(ChartSummaryText(chart, rtl::DefaultFormatSettings().DecimalSeparator));
  window_->Show();
}

void TSummaryWindow::Follow(const chart::DrawnChart* chart) {
  // Also covers the time before the first Open, when window_ is still null.
  if (!IsOpen()) return;
  window_->SetText(chart != nullptr ? ChartSummaryText(*chart, rtl::DefaultFormatSettings().DecimalSeparator)
                                    : kNoChartSummaryText);
}

bool TSummaryWindow::IsOpen() const { return window_ && window_->Visible(); }

std::string ChartSummaryText(const chart::DrawnChart& chart, const std::string& decimal_separator) {
  // Summarizes the probabilities the chart already holds, without computing a new table.
  const binomial::DistributionSummary summary = binomial::Summarize(chart.N(), chart.p, chart.probabilities);
  return chart::SummaryText(chart.N(), chart.p, summary, decimal_separator);
}
