#pragma once
// The program's one window: the N and p boxes, GO, Exit and the chart image.

#include <functional>
#include <memory>

#include "chart/chart_view.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/std_controls.h"

// What GO does to the chart area, told to every component of the window that listens
// (what the window offers around its chart); GO itself does not know who listens.
class TChartListener {
 public:
  virtual ~TChartListener() = default;
  // The chart area was cleared: no chart until the next one is drawn.
  virtual void ChartCleared() = 0;
  // A chart has been drawn on Image1 at its current size: view tells what it shows and
  // where (view.Drawn()) until the next ChartCleared.
  virtual void ChartDrawn(const chart::ChartView& view) = 0;
};

class TForm1 : public platform::TForm {
 public:
  platform::TButton* GOButton = nullptr;
  platform::TButton* ExitButton = nullptr;
  platform::TLabel* NLabel = nullptr;
  platform::TEdit* NEdit = nullptr;
  platform::TLabel* PLabel = nullptr;
  platform::TEdit* PEdit = nullptr;
  platform::TImage* Image1 = nullptr;

  void ExitButtonClick(platform::TObject* Sender);
  void GOButtonClick(platform::TObject* Sender);

  // Builds the window from its description.
  explicit TForm1(platform::TComponent* Owner);
  ~TForm1() override;

  // What GO draws on Image1, and what the window's extras ask about it.
  const chart::ChartView& ChartView() const { return *chart_view_; }

 private:
  // Lines the controls up along the top edge and gives the image the rest.
  void ArrangeControls();
  // Tells each component that is a TChartListener.
  void TellChartListeners(const std::function<void(TChartListener&)>& tell);

  std::unique_ptr<chart::ChartView> chart_view_;
};

extern TForm1* Form1;
