#pragma once
// The summary window of the chart ("Summary…" in its context menu): the centre and
// spread of the distribution drawn, as chart::SummaryText writes them with the user's
// decimal separator, in a text window of its own beside Form1. Once opened it follows
// the chart: each GO that draws fills it anew; one that ends without a chart (an error)
// leaves it open, saying that there is none, until the next chart.

#include <memory>
#include <string>

#include "chart/chart_view.h"
#include "platform/form.h"
#include "platform/text_window.h"

class TSummaryWindow {
 public:
  // The window over owner, not made until first opened.
  explicit TSummaryWindow(platform::TForm& owner);
  ~TSummaryWindow();

  // Opens the window on chart, or raises it where it is open.
  void Open(const chart::DrawnChart& chart);
  // What the chart area shows now: the chart drawn, or null for none. An open window
  // takes it; a closed one stays closed.
  void Follow(const chart::DrawnChart* chart);

  bool IsOpen() const;
  // The window, once made.
  platform::TTextWindow* Window() const { return window_.get(); }

 private:
  platform::TForm& owner_;
  std::unique_ptr<platform::TTextWindow> window_;
};

// The window's text for chart: the summary of B(N, p), with decimal_separator.
std::string ChartSummaryText(const chart::DrawnChart& chart, const std::string& decimal_separator);

// The window's text without a chart.
extern const char kNoChartSummaryText[];
