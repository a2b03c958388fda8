#pragma once
// The core's tests run over the in-memory window system: each starts from a fresh world
// (1920 x 1080 at 96 pixels per inch, nothing pending, no boxes shown), then makes its
// application object, so that a test can change the world first.

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/memory/memory_backend.h"
#include "platform/std_controls.h"

namespace platform::testing {

class FreshWorldTest : public ::testing::Test {
 protected:
  FreshWorldTest() { memory::ResetWorld(); }

  static memory::World& World() { return memory::TheWorld(); }

  // A click by the user, as the window system delivers it.
  static void ClickByUser(TButton& button) { dynamic_cast<memory::ClickablePeer&>(button.Peer()).ClickByUser(); }
  // The form's window moved onto a screen of pixels_per_inch, as the window system reports it.
  static void ChangeResolutionByUser(TForm& form, int pixels_per_inch) {
    dynamic_cast<memory::ResolutionChangingPeer&>(form.Peer()).ChangeResolutionByUser(pixels_per_inch);
  }
};

// An application object over the fresh world; tests create its forms.
class MemoryApplicationTest : public FreshWorldTest {
 protected:
  TApplication application_;
};

// The same with its main form, not yet shown.
class MainFormTest : public MemoryApplicationTest {
 protected:
  MainFormTest() { application_.CreateForm(form_); }

  TForm* form_ = nullptr;
};

}  // namespace platform::testing
