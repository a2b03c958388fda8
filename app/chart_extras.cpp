#include "app/chart_extras.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/page_address.h"
#include "binomial/normal_approximation.h"
#include "canvas/png_encoder.h"
#include "chart/cut_off_text.h"
#include "chart/normal_curve.h"
#include "chart/normal_text.h"
#include "chart/range_shading.h"
#include "chart/range_tip.h"
#include "chart/slot_selection.h"
#include "chart/value_table.h"
#include "chart/value_tip.h"
#include "platform/desktop_services.h"
#include "rtl/errors.h"
#include "rtl/file_output.h"
#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"
#include "rtl/text_to_number.h"

using namespace platform;

namespace {

// The key's move, Shift or not; Escape moves nothing.
std::optional<chart::SlotKey> SlotKeyOf(peer::NavigationKey key) {
  switch (key) {
    case peer::NavigationKey::kLeft:
    case peer::NavigationKey::kShiftLeft: return chart::SlotKey::kLeft;
    case peer::NavigationKey::kRight:
    case peer::NavigationKey::kShiftRight: return chart::SlotKey::kRight;
    case peer::NavigationKey::kPageUp: return chart::SlotKey::kPageUp;
    case peer::NavigationKey::kPageDown: return chart::SlotKey::kPageDown;
    case peer::NavigationKey::kHome:
    case peer::NavigationKey::kShiftHome: return chart::SlotKey::kHome;
    case peer::NavigationKey::kEnd:
    case peer::NavigationKey::kShiftEnd: return chart::SlotKey::kEnd;
    case peer::NavigationKey::kEscape: break;
  }
  return std::nullopt;
}

bool ExtendsRange(peer::NavigationKey key) {
  return key == peer::NavigationKey::kShiftLeft || key == peer::NavigationKey::kShiftRight ||
         key == peer::NavigationKey::kShiftHome || key == peer::NavigationKey::kShiftEnd;
}

// The tooltip's lines as one line of speech.
std::string OneLine(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, ", ");
  return text;
}

}  // namespace

TChartExtras::TChartExtras(TForm1& form)
    : TComponent(&form),
      form_(form),
      window_(form),
      image_(*form.Image1),
      overlays_(image_),
      summary_(form),
      find_k_(form) {
  SetAccessibleName(*form_.NEdit, NameFromLabelCaption(form_.NLabel->Caption()));
  SetAccessibleName(*form_.PEdit, NameFromLabelCaption(form_.PLabel->Caption()));
  SetAccessibleName(*form_.GOButton, form_.GOButton->Caption());
  SetAccessibleName(*form_.ExitButton, form_.ExitButton->Caption());
  SetAccessibleName(*form_.Image1, ChartAccessibleName());

  SetToolTipSource(*form_.Image1, [this](int x, int y) { return ToolTipAt(x, y); });
  const auto has_chart = [this] { return HasChart(); };
  // The copies side by side, the chart as a picture, as numbers and, on a page with an
  // address, as a link; then the commands that open a window of their own.
  std::vector<peer::MenuEntry> menu = {{"Copy", [this] { CopyChart(); }, has_chart, nullptr},
                                       {"Copy values", [this] { CopyValues(); }, has_chart, nullptr}};
  if (PageAddress(form_)) menu.push_back({"Copy link", [this] { CopyLink(); }, has_chart, nullptr});
  menu.push_back({"Save as PNG…", [this] { SaveChartAsPng(); }, has_chart, nullptr});
  menu.push_back({"Summary…", [this] { ShowSummary(); }, has_chart, nullptr});
  // Only a chart with bars has a k to find.
  menu.push_back({"Find k…", [this] { FindK(); }, [this] { return HasChart() && Chart().N() >= 0; }, nullptr});
  // Once chosen it holds for every chart until the program ends.
  menu.push_back({"Normal approximation", [this] { SetNormalCurve(!normal_curve_); }, has_chart,
                  [this] { return normal_curve_; }});
  SetContextMenu(*form_.Image1, std::move(menu));
  SetCopyCommand(form_, [this] { CopyCommand(); });
  SetPointerDrag(*form_.Image1, [this](peer::PointerDrag what, int x, int y) { ChartDragged(what, x, y); });
}

TChartExtras::~TChartExtras() {
  // The window and its controls outlive this component (it is the form's newest):
  // nothing may call back into it once it is gone.
  SetCopyCommand(window_, nullptr);
  SetNavigationKeys(image_, nullptr);
  SetPointerDrag(image_, nullptr);
  SetContextMenu(image_, {});
  SetToolTipSource(image_, nullptr);
  overlays_.HideAll();
}

TChartExtras* TChartExtras::Of(const TForm1& form) {
  for (TComponent* component : form.Components()) {
    if (auto* extras = dynamic_cast<TChartExtras*>(component)) return extras;
  }
  return nullptr;
}

void TChartExtras::ChartCleared() {
  view_ = nullptr;
  overlays_.HideAll();
  // Nothing to select, nor to reach by Tab, until the next chart.
  selected_.reset();
  range_.reset();
  shaded_.clear();
  range_text_.clear();
  answer_shown_ = false;
  drag_from_.reset();
  SetNavigationKeys(*form_.Image1, nullptr);
  ShowToolTipAt(*form_.Image1, 0, 0, "");
  SetAccessibleName(*form_.Image1, ChartAccessibleName());
  summary_.Follow(nullptr);
}

void TChartExtras::ChartDrawn(const chart::ChartView& view) {
  view_ = &view;
  // A chart with bars is a tab stop, after p.
  if (view.Drawn()->N() >= 0)
    SetNavigationKeys(*form_.Image1, [this](peer::NavigationKey key) { ChartKeyPressed(key); });
  SetAccessibleName(*form_.Image1, ChartAccessibleName());
  summary_.Follow(view.Drawn());
  ShowNormalCurve();
}

bool TChartExtras::HasChart() const {
  const TBitmap* bitmap = form_.Image1->Bitmap();
  return view_ != nullptr && view_->Drawn() != nullptr && bitmap != nullptr && bitmap->Width() > 0 &&
         bitmap->Height() > 0;
}

std::string TChartExtras::ToolTipAt(int x, int y) const {
  if (!HasChart()) return "";
  // Only where the bitmap shows the chart.
  const TBitmap& bitmap = *form_.Image1->Bitmap();
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return "";
  const auto slots = view_->SlotsAt(x, y);
  if (!slots) return "";
  return ValuesText(*slots);
}

void TChartExtras::CopyCommand() {
  if (form_.NEdit->Focused() || form_.PEdit->Focused()) return;
  CopyChart();
}

void TChartExtras::CopyChart() {
  if (!HasChart()) return;
  // The chart as shown, with its overlays.
  CopyToClipboard(form_, *form_.Image1->Shown());
}

void TChartExtras::CopyValues() {
  if (!HasChart()) return;
  const std::string& separator = rtl::DefaultFormatSettings().DecimalSeparator;
  std::string text = chart::ValueTableText(Chart().probabilities, separator);
  // With a range selected, its values after the table.
  if (range_) text += chart::RangeTableLines(*range_, Chart().probabilities, separator);
  CopyTextToClipboard(form_, text);
}

void TChartExtras::CopyLink() {
  if (!HasChart()) return;
  if (const std::optional<std::string> link = ChartLink(form_, Chart())) CopyTextToClipboard(form_, *link);
}

void TChartExtras::SaveChartAsPng() {
  if (!HasChart()) return;
  const std::string suggested =
      "binomial-N" + rtl::IntToStr(Chart().N()) + "-p" + rtl::FloatToShortestText(Chart().p) + ".png";
  const std::optional<std::string> path = AskSaveFileName(form_, {"Save as PNG", suggested, "PNG images", "png"});
  if (!path) return;
  const std::vector<std::uint8_t> png = canvas::EncodePng(*form_.Image1->Shown());
  try {
    rtl::WriteFileBytes(*path, png);
  } catch (const rtl::EFileWriteError& error) {
    // Raised on to the error dialog, in the user's terms; the chart stays as it is.
    throw rtl::Exception("Cannot save the chart to \"" + error.Path() + "\": " + error.Reason());
  }
}

void TChartExtras::SetNormalCurve(bool on) {
  normal_curve_ = on;
  ShowNormalCurve();
  // A range's tip gains or loses the approximation's line with the curve.
  if (range_ && !answer_shown_) range_text_ = RangeValuesText(*range_);
}

void TChartExtras::ShowNormalCurve() {
  if (!normal_curve_ || !HasChart()) {
    overlays_.Hide(ChartOverlay::kNormalCurve);
    return;
  }
  overlays_.Show(ChartOverlay::kNormalCurve, [this](TCanvas& canvas) {
    if (HasChart()) chart::DrawNormalCurve(canvas, Chart());
  });
}

std::string TChartExtras::ValuesText(const chart::SlotRange& slots) const {
  const std::string& separator = rtl::DefaultFormatSettings().DecimalSeparator;
  std::string text = chart::ValueTipText(slots, Chart().probabilities, separator);
  if (normal_curve_) {
    text += "\n" + chart::NormalApproximationLine(binomial::NormalApproximation(Chart().N(), Chart().p),
                                                  {slots.first, slots.last}, separator);
  }
  return text;
}

std::string TChartExtras::RangeValuesText(const binomial::SuccessRange& range) const {
  const std::string& separator = rtl::DefaultFormatSettings().DecimalSeparator;
  std::string text = chart::RangeTipText(range, Chart().probabilities, separator);
  if (normal_curve_) {
    text +=
        "\n" + chart::NormalApproximationLine(binomial::NormalApproximation(Chart().N(), Chart().p), range, separator);
  }
  return text;
}

void TChartExtras::ShowSummary() {
  if (!HasChart()) return;
  summary_.Open(Chart());
}

void TChartExtras::FindK() {
  if (!HasChart() || Chart().N() < 0) return;
  // Asked and parsed before anything changes: a q refused leaves the selection as it was.
  const std::optional<binomial::CutOff> cut = find_k_.Run(Chart());
  if (!cut || !HasChart()) return;
  const std::string text = chart::CutOffTipText(*cut, rtl::DefaultFormatSettings().DecimalSeparator);
  DropRange();
  const std::int32_t k = CutOffTipK(*cut);
  selected_ = k;
  std::vector<binomial::SuccessRange> ranges = CutOffRanges(*cut);
  // The keyboard extends a single range from its far end.
  if (ranges.size() == 1) anchor_ = ranges.front().first == k ? ranges.front().last : ranges.front().first;
  ShadeRanges(std::move(ranges), k, text);
  answer_shown_ = true;
  SetAccessibleName(*form_.Image1, ChartAccessibleName());
}

void TChartExtras::ChartKeyPressed(peer::NavigationKey key) {
  if (!HasChart()) return;
  const std::optional<chart::SlotKey> move = SlotKeyOf(key);
  if (!move) {
    ClearSelection();
    return;
  }
  if (!ExtendsRange(key)) {
    DropRange();
    selected_ = chart::SlotAfterKey(*move, selected_, Chart().probabilities);
    // k's own values, also where several k share its pixel column: one step of the
    // keyboard is one k.
    if (selected_) ShowValuesAt(*selected_, SelectedValues());
    return;
  }
  const std::optional<std::int32_t> from = selected_;
  selected_ = chart::SlotAfterKey(*move, selected_, Chart().probabilities);
  if (!selected_) return;
  if (!range_) anchor_ = from.value_or(*selected_);
  const binomial::SuccessRange range{std::min(anchor_, *selected_), std::max(anchor_, *selected_)};
  SelectRange(range, *selected_, RangeValuesText(range));
}

void TChartExtras::ChartDragged(peer::PointerDrag what, int x, int y) {
  if (!HasChart()) return;
  const std::optional<chart::SlotRange> slots = view_->SlotsAt(x, y);
  switch (what) {
    case peer::PointerDrag::kPress:
      drag_from_ = slots ? std::optional(slots->first) : std::nullopt;
      dragged_ = false;
      return;
    case peer::PointerDrag::kRelease:
      // The range's values stay in the tip once the button is up (a toolkit may hide a tip
      // on the release).
      if (drag_from_ && dragged_ && range_ && selected_) ShowValuesAt(*selected_, range_text_);
      drag_from_.reset();
      return;
    case peer::PointerDrag::kMove: break;
  }
  // Off the slots the range stays as it was.
  if (!drag_from_ || !slots) return;
  const std::int32_t k = slots->first;
  if (!dragged_ && k == *drag_from_) return;
  dragged_ = true;
  anchor_ = *drag_from_;
  selected_ = k;
  const binomial::SuccessRange range{std::min(anchor_, k), std::max(anchor_, k)};
  if (range_ == range) return;
  SelectRange(range, k, RangeValuesText(range));
}

void TChartExtras::SelectRange(const binomial::SuccessRange& range, std::int32_t k, std::string text) {
  answer_shown_ = false;
  ShadeRanges({range}, k, std::move(text));
}

void TChartExtras::ShadeRanges(std::vector<binomial::SuccessRange> ranges, std::int32_t k, std::string text) {
  range_ = ranges.size() == 1 ? std::optional(ranges.front()) : std::nullopt;
  shaded_ = std::move(ranges);
  range_text_ = std::move(text);
  if (shaded_.empty()) {
    overlays_.Hide(ChartOverlay::kSelectedRange);
  } else {
    overlays_.Show(ChartOverlay::kSelectedRange, [this, ranges = shaded_](TCanvas& canvas) {
      if (view_ == nullptr || view_->Drawn() == nullptr) return;
      for (const binomial::SuccessRange& range : ranges) chart::ShadeRange(canvas, Chart(), {range.first, range.last});
    });
  }
  ShowValuesAt(k, range_text_);
}

void TChartExtras::DropRange() {
  range_.reset();
  shaded_.clear();
  range_text_.clear();
  answer_shown_ = false;
  // Hiding a layer that is off changes nothing on the screen.
  overlays_.Hide(ChartOverlay::kSelectedRange);
}

void TChartExtras::ClearSelection() {
  DropRange();
  selected_.reset();
  ShowToolTipAt(*form_.Image1, 0, 0, "");
  SetAccessibleName(*form_.Image1, ChartAccessibleName());
}

void TChartExtras::ShowValuesAt(std::int32_t k, const std::string& text) {
  const std::optional<chart::ChartPoint> foot = view_->SlotFoot(k);
  if (foot) ShowToolTipAt(*form_.Image1, foot->x, foot->y, text);
  SetAccessibleName(*form_.Image1, ChartAccessibleName());
}

std::string TChartExtras::SelectedValues() const { return ValuesText({*selected_, *selected_}); }

std::string TChartExtras::ChartAccessibleName() const {
  if (view_ == nullptr) return form_.ChartView().Name();
  if (!range_text_.empty()) return OneLine(range_text_);
  if (selected_) return OneLine(SelectedValues());
  return view_->AccessibleName();
}

void AttachChartExtras(TForm1& form) {
  if (TChartExtras::Of(form) == nullptr) new TChartExtras(form);
}

std::string NameFromLabelCaption(const std::string& caption) {
  // Labels end in " = " or ":", which a screen reader need not say.
  const std::size_t end = caption.find_last_not_of(" =:");
  const std::size_t begin = caption.find_first_not_of(' ');
  if (end == std::string::npos || begin > end) return "";
  return caption.substr(begin, end - begin + 1);
}
