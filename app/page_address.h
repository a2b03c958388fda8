#pragma once
// The chart's link, where the window is a page with an address (the web page): the
// address's fragment names N and p ("…/#N=20&p=0.3", a part no server sees). A page opened
// with one, or whose fragment changes while it is open (a link followed), fills the two
// boxes and draws as GO does, with GO's error dialogs for bad values; a fragment that
// names neither changes nothing. Each chart drawn is written back into the address,
// without a history entry per GO, and "Copy link" in the chart's menu copies it
// (app/chart_extras.h). Nothing of this where the window has no address.

#include <cstdint>
#include <optional>
#include <string>

#include "app/main_form.h"
#include "chart/chart_view.h"
#include "platform/component.h"
#include "rtl/extended.h"

// The texts a fragment gives N and p, percent-decoded; the last of a name counts, and
// other names are passed over.
struct ChartLinkValues {
  std::optional<std::string> n_text;
  std::optional<std::string> p_text;
};
ChartLinkValues ReadChartLinkFragment(const std::string& fragment);

// "N=20&p=0.3": N, and p in its shortest digits with a decimal point, whatever the user's
// separator, so that a link reads the same everywhere.
std::string ChartLinkFragment(std::int32_t N, rtl::extended p);

// The page's address with the chart's fragment, or nothing where the window has no address.
std::optional<std::string> ChartLink(TForm1& form, const chart::DrawnChart& chart);

class TPageAddress : public platform::TComponent, public TChartListener {
 public:
  // Owned by form, a page with an address.
  explicit TPageAddress(TForm1& form);
  ~TPageAddress() override;

  void ChartCleared() override {}
  // Writes the chart's N and p into the address.
  void ChartDrawn(const chart::ChartView& view) override;

  // The address names N or p: into the boxes, with the user's decimal separator for the
  // link's point, and GO.
  void FollowAddress();

 private:
  TForm1& form_;
  platform::TForm& window_;
};

// Start-up: gives form its page address where the window is a page; elsewhere nothing.
void AttachPageAddress(TForm1& form);
