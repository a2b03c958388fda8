#pragma once
// A window system in memory, for tests of the platform core without any toolkit: the
// peers keep what they are told and answer from it. The screen is 1920 x 1080 at 96
// pixels per inch unless a test says otherwise; a maximised window's client area
// covers the screen (no frames); text in every font advances half the font's height
// per byte and is as tall as the height (the raster of canvas/tests/memory_raster.h);
// error boxes are recorded and answered at once.

#include <functional>
#include <string>
#include <vector>

#include "platform/peers.h"

namespace platform::memory {

struct ErrorBox {
  std::string title;
  std::string text;
  // The caption of the window that owned the box, "" for none.
  std::string owner_caption;
};

// The state of the whole in-memory window system, shared by its peers.
struct World {
  int screen_width = 1920;
  int screen_height = 1080;
  int pixels_per_inch = 96;
  std::string executable_path = "/usr/bin/binomial";
  std::string decimal_separator = ".";
  std::vector<ErrorBox> error_boxes;
  // Windows painted by Update(), in order, by their caption or kind.
  std::vector<std::string> paints;
  // Posted to the event loop; Run() dispatches them until Quit() or none is left.
  std::vector<std::function<void()>> pending;
  bool quit_requested = false;
  int quit_calls = 0;
};

// The one world; Reset() restores the defaults between tests.
World& TheWorld();
void ResetWorld();

// The in-memory side of a button: what a click by the user does.
class ClickablePeer {
 public:
  virtual void ClickByUser() = 0;

 protected:
  ~ClickablePeer() = default;
};

}  // namespace platform::memory
