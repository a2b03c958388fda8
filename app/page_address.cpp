/*
 * Carries N and p both ways between the address fragment and the form. A fragment is split and
 * decoded, its texts go into the edit boxes and the GO handler runs; a drawn chart is formatted
 * back into the fragment. Reader and writer must agree on the names "N" and "p" and on the decimal
 * point.
 */
#include "app/page_address.h"

#include <cstddef>

#include "platform/desktop_services.h"
#include "rtl/float_to_text.h"
#include "rtl/int_to_str.h"
#include "rtl/text_to_number.h"

using namespace platform;

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%xx" as its byte; a "%" without two hex digits stays as it is.
std::string PercentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      // Steps over both digits, so a decoded byte is not decoded again: "%2541" gives "%41".
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace

ChartLinkValues ReadChartLinkFragment(const std::string& fragment) {
  ChartLinkValues values;
  std::size_t start = 0;
  while (start <= fragment.size()) {
    std::size_t end = fragment.find('&', start);
    if (end == std::string::npos) end = fragment.size();
    const std::string pair = fragment.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (equals != std::string::npos) {
      // Decoding comes after the split, so "%26" in a value gives an "&" that separates nothing.
      const std::string name = PercentDecoded(pair.substr(0, equals));
      const std::string value = PercentDecoded(pair.substr(equals + 1));
      if (name == "N") values.n_text = value;
      if (name == "p") values.p_text = value;
    }
    start = end + 1;
  }
  return values;
}

std::string ChartLinkFragment(std::int32_t N, rtl::extended p) {
  return "N=" + rtl::IntToStr(N) + "&p=" + rtl::FloatToShortestText(p);
}

std::optional<std::string> ChartLink(TForm1& form, const chart::DrawnChart& chart) {
  const std::optional<std::string> address = PageAddress(form);
  if (!address) return std::nullopt;
  return *address + "#" + ChartLinkFragment(chart.N(), chart.p);
}

// window_ is bound as the base type while the form is whole, so the destructor can do without
// TForm1.
TPageAddress::TPageAddress(TForm1& form) : TComponent(&form), form_(form), window_(form) {
  SetOnAddressFragment(form_, [this] { FollowAddress(); });
}

TPageAddress::~TPageAddress() {
  // The window outlives this component: nothing may call back into it once it is gone.
  SetOnAddressFragment(window_, nullptr);
}

void TPageAddress::ChartDrawn(const chart::ChartView& view) {
  ReplaceAddressFragment(form_, ChartLinkFragment(view.Drawn()->N(), view.Drawn()->p));
}

void TPageAddress::FollowAddress() {
  const ChartLinkValues values = ReadChartLinkFragment(AddressFragment(form_));
  // "N=" still names N: its text is empty but present, so the box is emptied and GO runs.
  if (!values.n_text && !values.p_text) return;
  if (values.n_text) form_.NEdit->SetText(*values.n_text);
  if (values.p_text) {
    std::string p_text = *values.p_text;
    const std::string& separator = rtl::DefaultFormatSettings().DecimalSeparator;
    // With "," as the separator, "0.3" becomes "0,3"; only the first point is replaced.
    if (const std::size_t point = p_text.find('.'); point != std::string::npos && separator != ".")
      p_text.replace(point, 1, separator);
    form_.PEdit->SetText(p_text);
  }
  form_.GOButtonClick(nullptr);
}

void AttachPageAddress(TForm1& form) {
  if (!PageAddress(form)) return;
  // A second call finds the component already there and adds no other.
  for (TComponent* component : form.Components()) {
    if (dynamic_cast<TPageAddress*>(component) != nullptr) return;
  }
  new TPageAddress(form);
}
