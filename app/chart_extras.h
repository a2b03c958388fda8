#pragma once
// What the main window offers around its chart, beyond its design: the exact values
// under the pointer in a tooltip, Copy, Copy values, Copy link (on a page with an
// address), Save as PNG…, Summary…, Find k… and the normal curve in the chart's context menu and
// Copy by Ctrl+C, names for screen readers, and the values k by k from the keyboard.
// Attached to Form1 at start-up, as a component the window owns, which listens to what GO
// does to the chart area. It never draws on GO's bitmap: what it shows over the chart lies
// in overlays, on the screen only (app/chart_overlays.h), which Copy and Save as PNG take
// as shown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/chart_overlays.h"
#include "app/find_k_command.h"
#include "app/main_form.h"
#include "app/summary_window.h"
#include "binomial/range_sums.h"
#include "chart/chart_view.h"
#include "platform/component.h"
#include "platform/peers.h"

class TChartExtras : public platform::TComponent, public TChartListener {
 public:
  // Owned by form, which it serves for the rest of the form's life.
  explicit TChartExtras(TForm1& form);
  ~TChartExtras() override;

  // The extras attached to form, or null.
  static TChartExtras* Of(const TForm1& form);

  // The chart area was cleared: nothing to tell, copy or save until the next chart.
  void ChartCleared() override;
  // A chart has been drawn on Image1 at its current size: the tooltip, the copies and
  // the keyboard are about view's chart from now on.
  void ChartDrawn(const chart::ChartView& view) override;
  bool HasChart() const;

  // The tooltip text for the pointer resting at pixel (x, y) of Image1: k and P(X = k)
  // of the slot under it, "" outside the bars' span or without a chart.
  std::string ToolTipAt(int x, int y) const;
  // Ctrl+C: the chart to the clipboard, unless an edit box has the focus (which copies
  // its own text) or there is no chart.
  void CopyCommand();
  // The context menu's commands.
  void CopyChart();
  // The table of the chart's probabilities to the clipboard as text (chart::ValueTableText),
  // with the user's decimal separator; with a range selected, the range's lines after it
  // (chart::RangeTableLines).
  void CopyValues();
  // The page's address with the chart's N and p to the clipboard (app/page_address.h);
  // only on a page with an address.
  void CopyLink();
  void SaveChartAsPng();
  // "Normal approximation": the normal curve over each chart from now on (on) or no more,
  // and its approximation in the tooltip.
  void SetNormalCurve(bool on);
  bool NormalCurve() const { return normal_curve_; }
  // Opens the summary window on the chart (app/summary_window.h).
  void ShowSummary();
  TSummaryWindow& Summary() { return summary_; }
  // "Find k…" (app/find_k_command.h): once the user has chosen OK with a good q, its answer
  // is selected as the range or ranges found and the tip shows chart::CutOffTipText at the
  // k found; where no k qualifies, nothing is selected and the tip says so. Cancel, or a
  // q refused with its error, changes nothing.
  void FindK();
  TFindKCommand& FindKCommand() { return find_k_; }

  // A navigation key pressed on the chart. Without Shift: selects a k
  // (chart/slot_selection.h), shows its values in the tooltip at its bar and names the
  // chart after them, dropping any range. With Shift: extends a range from that k to the
  // k the key reaches (a first Shift key starts it at the k the key alone would select),
  // shades its bars and shows the range's values (chart::RangeTipText) at the k reached.
  // Escape: nothing selected, no tip.
  void ChartKeyPressed(platform::peer::NavigationKey key);

  // The pointer on the chart: a press and a move while pressed select the range from the k
  // under the press to the k under the pointer, either way, as for Shift keys; a press and
  // release at one k (a click) change nothing.
  void ChartDragged(platform::peer::PointerDrag what, int x, int y);

  // The range of k selected, if any.
  std::optional<binomial::SuccessRange> SelectedRange() const { return range_; }
  // The ranges shaded on the chart: the range selected, or both sides of a two-sided
  // region found.
  const std::vector<binomial::SuccessRange>& ShadedRanges() const { return shaded_; }

  // The view's name ("Bar chart of the binomial distribution"), with N and p once a chart
  // is drawn; once a k is selected by the keyboard, its values: "k = 2, P(X = 2) = 0.3125, …";
  // while a range is, the range's: "k = 1…3, P(1 ≤ X ≤ 3) = 0.78125, …".
  std::string ChartAccessibleName() const;

  // What is shown over the chart; every layer goes with the chart it was drawn for.
  TChartOverlays& Overlays() { return overlays_; }

 private:
  // The chart drawn; only while HasChart().
  const chart::DrawnChart& Chart() const { return *view_->Drawn(); }
  // The curve's overlay while the item is on and there is a chart, none otherwise.
  void ShowNormalCurve();
  // The tooltip's text for slots: their values, and with the curve on the normal
  // approximation's line.
  std::string ValuesText(const chart::SlotRange& slots) const;
  // The tooltip's text for a range: its values (chart::RangeTipText), and with the curve
  // on the normal approximation's line for the range.
  std::string RangeValuesText(const binomial::SuccessRange& range) const;
  // The tooltip's text for the selected k alone.
  std::string SelectedValues() const;
  // Selects range, shades it and shows text in the tip at the foot of k's bar.
  void SelectRange(const binomial::SuccessRange& range, std::int32_t k, std::string text);
  // Shades ranges (none, one or two), the range selected where there is one, and shows
  // text in the tip at the foot of k's bar.
  void ShadeRanges(std::vector<binomial::SuccessRange> ranges, std::int32_t k, std::string text);
  // No range: its shading, the keyboard's end of it and an answer of Find k go; the k stays.
  void DropRange();
  // Nothing selected and no tip.
  void ClearSelection();
  // Shows text in the tip at the foot of k's bar and names the chart after what is selected.
  void ShowValuesAt(std::int32_t k, const std::string& text);

  TForm1& form_;
  // The same window and its image as the layer's classes: when this component goes,
  // the form is already being destroyed and no longer a TForm1, while these still stand.
  platform::TForm& window_;
  platform::TImage& image_;
  // The view of the chart drawn, from ChartDrawn to ChartCleared.
  const chart::ChartView* view_ = nullptr;
  TChartOverlays overlays_;
  // The k the keyboard selected on this chart, if any: with a range, the end it moves.
  std::optional<std::int32_t> selected_;
  // The range selected on this chart, if any; the end the keyboard does not move, and the
  // tip's text for it.
  std::optional<binomial::SuccessRange> range_;
  std::int32_t anchor_ = 0;
  // The k under the pointer's press, while it is pressed on the chart's slots; and whether
  // it has moved off that k since.
  std::optional<std::int32_t> drag_from_;
  bool dragged_ = false;
  // The tip's text while a range is selected or an answer of Find k shown, "" otherwise.
  std::string range_text_;
  std::vector<binomial::SuccessRange> shaded_;
  // Whether the tip shows an answer of Find k (which the curve's line does not join).
  bool answer_shown_ = false;
  TSummaryWindow summary_;
  TFindKCommand find_k_;
  // "Normal approximation" chosen: off at start.
  bool normal_curve_ = false;
};

// Start-up: gives form its extras.
void AttachChartExtras(TForm1& form);

// The name screen readers give an edit box after its label: "N = " gives "N".
std::string NameFromLabelCaption(const std::string& caption);
