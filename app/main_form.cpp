#include "app/main_form.h"

#include <cstdint>
#include <functional>

#include "binomial/binomial.h"
#include "chart/bar_chart_view.h"
#include "rtl/extended.h"
#include "rtl/text_to_number.h"

using namespace platform;

TForm1* Form1 = nullptr;

// The one place that chooses how the chart area shows the distribution.
TForm1::TForm1(TComponent* Owner) : TForm(Owner, "TForm1"), chart_view_(std::make_unique<chart::BarChartView>()) {
  SetCaption("Form1");
  SetLeft(192);
  SetTop(107);
  SetClientWidth(416);
  SetClientHeight(263);
  SetColor(clBtnFace);
  SetFont({"ＭＳ Ｐゴシック", -19});

  // The controls in the order of their creation. Labels size themselves to their caption.
  NLabel = new TLabel(this);
  NLabel->SetBounds(24, 16, 34, 19);
  NLabel->SetCaption("N = ");

  PLabel = new TLabel(this);
  PLabel->SetBounds(184, 16, 31, 19);
  PLabel->SetCaption("p = ");

  Image1 = new TImage(this);
  Image1->SetBounds(96, 160, 105, 105);

  GOButton = new TButton(this);
  GOButton->SetBounds(96, 128, 75, 25);
  GOButton->SetCaption("GO");
  GOButton->SetTabOrder(0);
  GOButton->OnClick = std::bind_front(&TForm1::GOButtonClick, this);

  ExitButton = new TButton(this);
  ExitButton->SetBounds(240, 128, 75, 25);
  ExitButton->SetCaption("Exit");
  ExitButton->SetTabOrder(1);
  ExitButton->OnClick = std::bind_front(&TForm1::ExitButtonClick, this);

  NEdit = new TEdit(this);
  NEdit->SetBounds(64, 16, 57, 27);
  NEdit->SetText("5");
  NEdit->SetTabOrder(2);

  PEdit = new TEdit(this);
  PEdit->SetBounds(216, 16, 65, 27);
  PEdit->SetText("0.5");
  PEdit->SetTabOrder(3);
}

TForm1::~TForm1() {
  // The extras ask the chart view until they go: they go first.
  DestroyComponents();
}

void TForm1::ExitButtonClick(TObject* /*Sender*/) { Close(); }

void TForm1::GOButtonClick(TObject* /*Sender*/) {
  TellChartListeners([](TChartListener& listener) { listener.ChartCleared(); });
  // Every size read below is the maximised window's: the setter returns once it is.
  SetWindowState(wsMaximized);
  Update();
  ArrangeControls();
  Image1->Update();
  // The first use of the canvas creates the bitmap at the image's size of this moment.
  chart_view_->Clear(Image1->Canvas(), Image1->Width(), Image1->Height());
  Image1->Update();

  // p before N: when both texts are bad, the message names the text of PEdit.
  const rtl::extended p = rtl::StrToFloat(PEdit->Text());
  const std::int32_t N = rtl::StrToInt(NEdit->Text());
  // The whole table is computed before anything is drawn, so an error leaves the
  // chart area white. The table is released on every way out.
  const binomial::ProbabilityTable table = binomial::BinomialTable(N, p);
  chart_view_->Draw(Image1->Canvas(), Image1->Width(), Image1->Height(), N, p, table);
  TellChartListeners([this](TChartListener& listener) { listener.ChartDrawn(*chart_view_); });
}

void TForm1::TellChartListeners(const std::function<void(TChartListener&)>& tell) {
  for (TComponent* component : Components()) {
    if (auto* listener = dynamic_cast<TChartListener*>(component)) tell(*listener);
  }
}

void TForm1::ArrangeControls() {
  // One row along the top edge: each control's top, then its left, in this order, from
  // the current widths; a gap as wide as the N box and one twice as wide as the p box.
  NLabel->SetTop(0);
  NLabel->SetLeft(0);
  NEdit->SetTop(0);
  NEdit->SetLeft(NLabel->Width());
  PLabel->SetTop(0);
  PLabel->SetLeft(NEdit->Left() + 2 * NEdit->Width());
  PEdit->SetTop(0);
  PEdit->SetLeft(PLabel->Left() + PLabel->Width());
  GOButton->SetTop(0);
  GOButton->SetLeft(PEdit->Left() + 3 * PEdit->Width());
  ExitButton->SetTop(0);
  ExitButton->SetLeft(ClientWidth() - ExitButton->Width());
  // The image takes the rest of the client area below the buttons; the edit boxes,
  // two pixels taller than the buttons, stay in front of it.
  Image1->SetTop(GOButton->Height());
  Image1->SetLeft(0);
  Image1->SetWidth(ClientWidth());
  Image1->SetHeight(ClientHeight() - Image1->Top());
}
