#pragma once
// "Find k…" of the chart's context menu: asks in a modal dialog (platform/choice_dialog.h)
// for a probability q, typed with the user's decimal separator, and what to find at it,
// with the convention stated in one line; finds it on the chart drawn (binomial::FindCutOff).
// The dialog opens again with what the user left in it last, within the run.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "binomial/cut_offs.h"
#include "binomial/range_sums.h"
#include "chart/chart_view.h"
#include "platform/form.h"
#include "platform/peers.h"

class TFindKCommand {
 public:
  // The dialog over owner.
  explicit TFindKCommand(platform::TForm& owner);

  // Asks, then finds the cut on chart's tails; nothing when the user cancels. A q that is
  // not a number, or not strictly between 0 and 1, raises its error (binomial::CutOffLevel)
  // once the dialog has closed; what the user typed is kept for the next opening all the same.
  std::optional<binomial::CutOff> Run(const chart::DrawnChart& chart);

  // The dialog as it opens next.
  platform::peer::ChoiceRequest Request() const;

 private:
  platform::TForm& owner_;
  // What the user left in the dialog on its last OK; none before the first.
  std::optional<platform::peer::ChoiceAnswer> last_;
};

// The dialog's choices, in order.
extern const binomial::CutOffKind kFindKChoices[5];

// The ranges a cut selects on the chart, ascending: none where no k qualifies, one for a
// quantile or a one-sided region, two for a two-sided region with both sides.
std::vector<binomial::SuccessRange> CutOffRanges(const binomial::CutOff& cut);

// The k whose bar the answer's tip stands at: the k found (the lower region's for a
// two-sided one); where no k qualifies, the end of the chart where the region would begin.
std::int32_t CutOffTipK(const binomial::CutOff& cut);
