#pragma once
// TApplication: the application object. It connects to the window system, creates the
// forms, runs the event loop until the main form closes, and presents every error that
// escapes an event handler in the error dialog, after which the loop goes on.

#include <exception>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/form.h"
#include "platform/peers.h"

namespace platform {

class TApplication : public TComponent {
 public:
  // Becomes the global Application; there is one at a time.
  TApplication();
  ~TApplication() override;

  // Connects to the window system and takes the title from the executable's name.
  // Without a display the process ends here, with one line on stderr.
  void Initialize();

  // Creates a form of class FormClass owned by the application and stores it in
  // reference; the first form created becomes the main form. The constructor builds
  // the form from its description, designed at 96 pixels per inch; the form is then
  // rescaled for the screen's resolution.
  template <class FormClass>
  void CreateForm(FormClass*& reference) {
    Initialize();
    auto* form = new FormClass(this);
    form->ScaleFromDesign();
    reference = form;
    if (main_form_ == nullptr) {
      main_form_ = form;
      // Closing the main form ends the program.
      main_form_->SetOnClosed([this] { Terminate(); });
    }
  }

  TForm* MainForm() const { return main_form_; }

  // Shows the main form and dispatches events until the main form is closed or
  // Terminate() is called.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The caption of the error dialog.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // The error dialog, where the event dispatch sends every error that escapes a handler: the error's message with its
  // full stop, captioned with Title(), owned by the main form while it is on the screen.
  void ShowException(const std::exception& error);

 private:
  std::unique_ptr<peer::Application> peer_;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  // Inside Run()'s event loop; quitting outside it would stop event loops started later.
  bool running_ = false;
  std::string title_;
};

// The application object of the running program; null when there is none.
extern TApplication* Application;

}  // namespace platform
