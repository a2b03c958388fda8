#include "platform/application.h"

#include <cstdio>
#include <new>

#include "platform/error_text.h"
#include "platform/event_dispatch.h"
#include "rtl/errors.h"

namespace platform {

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  SetEventErrorHandler([this](const std::exception& error) { ShowException(error); });
}

TApplication::~TApplication() {
  // Forms hold windows of the window system connection: they go first.
  DestroyComponents();
  peer_.reset();
  if (Application == this) {
    Application = nullptr;
    SetEventErrorHandler(nullptr);
  }
}

void TApplication::Initialize() {
  if (peer_) return;
  peer_ = peer::NewApplication();
  title_ = ApplicationTitle(peer_->ExecutablePath());
}

void TApplication::Run() {
  if (main_form_ == nullptr || terminated_) return;
  main_form_->Show();
  // A main form closed while being shown has already ended the application.
  if (terminated_) return;
  running_ = true;
  peer_->Run();
  running_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  if (peer_ && running_) peer_->Quit();
}

void TApplication::ShowException(const std::exception& error) {
  Initialize();
  // Owned by the program's window, not by whichever window is active: another program's
  // window may be, and the form must not take clicks while its error is unanswered.
  peer::Form* owner = main_form_ != nullptr && main_form_->Visible() ? &main_form_->Peer() : nullptr;
  peer_->ShowErrorBox(owner, title_, WithFullStop(MessageOf(error)));
}

}  // namespace platform
