/*
 * Turns the user's answer in a modal dialog into a cut on the chart's tails, then into ranges to
 * shade and a bar for the tip. Run asks with what Request builds, and Request starts from the
 * answer Run stored last.
 */
#include "app/find_k_command.h"

#include <iterator>

#include "chart/cut_off_text.h"
#include "platform/choice_dialog.h"
#include "rtl/text_to_number.h"

using binomial::CutOffKind;

// Indexed by the dialog's chosen entry, so the order must match the choices in Request.
const CutOffKind kFindKChoices[5] = {CutOffKind::kLowerQuantile, CutOffKind::kUpperQuantile,
                                     CutOffKind::kLowerRejectionRegion, CutOffKind::kUpperRejectionRegion,
                                     CutOffKind::kTwoSidedRejectionRegion};

TFindKCommand::TFindKCommand(platform::TForm& owner) : owner_(owner) {}

platform::peer::ChoiceRequest TFindKCommand::Request() const {
  platform::peer::ChoiceRequest request;
  request.title = "Find k";
  request.text_label = "q = ";
  // A first opening offers the usual level of a test, written as the user writes numbers.
  request.text = last_ ? last_->text : "0" + rtl::DefaultFormatSettings().DecimalSeparator + "05";
  request.choices_label = "Find";
  request.choices = {"Lower quantile", "Upper quantile", "Rejection region: lower tail", "Rejection region: upper tail",
                     "Rejection region: two-sided"};
  request.chosen = last_ ? last_->chosen : 0;
  request.note = chart::kCutOffConvention;
  return request;
}

std::optional<binomial::CutOff> TFindKCommand::Run(const chart::DrawnChart& chart) {
  const std::optional<platform::peer::ChoiceAnswer> answer = platform::AskChoice(owner_, Request());
  // An index past the table counts as a cancel and is not remembered.
  if (!answer || answer->chosen >= std::size(kFindKChoices)) return std::nullopt;
  // Stored before parsing, because CutOffLevel throws on a bad q.
  last_ = answer;
  const rtl::extended q = binomial::CutOffLevel(answer->text, rtl::DefaultFormatSettings());
  return binomial::FindCutOff(binomial::TailTable(chart.probabilities), kFindKChoices[answer->chosen], q);
}

std::vector<binomial::SuccessRange> CutOffRanges(const binomial::CutOff& cut) {
  std::vector<binomial::SuccessRange> ranges;
  if (cut.lower) ranges.push_back(cut.lower->range);
  if (cut.upper) ranges.push_back(cut.upper->range);
  return ranges;
}

std::int32_t CutOffTipK(const binomial::CutOff& cut) {
  // The end facing the middle: a lower range 0…2 gives 2, an upper range 8…10 gives 8.
  if (cut.lower) return cut.lower->range.last;
  if (cut.upper) return cut.upper->range.first;
  // With N = 10 and neither side found, an upper rejection region gives 10, other kinds 0.
  return cut.kind == CutOffKind::kUpperRejectionRegion ? cut.N : 0;
}
