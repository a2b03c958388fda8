#pragma once
// A window system in memory, for tests of the platform core without any toolkit: the
// peers keep what they are told and answer from it. The screen is 1920 x 1080 at 96
// pixels per inch unless a test says otherwise; a maximised window's client area
// covers the screen (no frames); text in every font advances half the font's height
// per byte and is as tall as the height (the raster of canvas/testing/memory_raster.h);
// error boxes are recorded and answered at once.

#include <functional>
#include <map>
#include <optional>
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

// An image the clipboard holds: width × height colours, row by row.
struct ClipboardImage {
  int width = 0;
  int height = 0;
  std::vector<TColor> pixels;
};

// A tooltip shown where the program placed it; "" for hidden.
struct PlacedToolTip {
  int x = 0;
  int y = 0;
  std::string text;
  bool operator==(const PlacedToolTip&) const = default;
};

// What the peers' desktop services (peers.h) were given, by peer, and what they answer.
struct DesktopRecord {
  std::map<const peer::Control*, std::string> accessible_names;
  std::map<const peer::Control*, std::function<std::string(int, int)>> tool_tip_sources;
  std::map<const peer::Control*, std::vector<peer::MenuEntry>> context_menus;
  // An image is a tab stop while it has navigation keys.
  std::map<const peer::Control*, std::function<void(peer::NavigationKey)>> navigation_keys;
  std::map<const peer::Control*, PlacedToolTip> placed_tool_tips;
  std::map<const peer::Control*, std::function<void(peer::PointerDrag, int, int)>> pointer_drags;
  std::map<const peer::Form*, std::function<void()>> copy_commands;
  // What the clipboard holds: an image or a text (each copy replaces the other), none
  // until something is copied.
  std::optional<ClipboardImage> clipboard;
  std::optional<std::string> clipboard_text;
  // The save dialogs shown, in order, and the answer every one of them gives: a path,
  // or nothing for Cancel.
  std::vector<peer::SaveFileRequest> save_requests;
  std::optional<std::string> save_answer;
  // The choice dialogs shown, in order, and the answers still to give, first first: what
  // the user leaves in the dialog on OK, or nothing for Cancel; once none is left, Cancel.
  std::vector<peer::ChoiceRequest> choice_requests;
  std::vector<std::optional<peer::ChoiceAnswer>> choice_answers;
};

// A page's address, for forms made while the world has one (peer::AddressedForm).
struct PageRecord {
  std::string address = "https://example.test/binomial/";
  std::string fragment;
  // What the form was told to run when the fragment is there or changes.
  std::function<void()> on_fragment;
  // Each fragment the program wrote, in order.
  std::vector<std::string> replaced;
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
  // When not empty, Quit() fails with this message before it takes effect, as a window
  // system that cannot end its loop would; for tests of errors on the close path.
  std::string quit_failure;
  // Peers destroyed, in order: a form by its caption, a control as "control", the
  // application's connection as "application".
  std::vector<std::string> destroyed;
  DesktopRecord desktop;
  // What each image shows, by peer, while it shows something.
  std::map<const peer::Control*, const Raster*> pictures;
  // Set before a form is made: the form is a page with this address. Showing it posts
  // on_fragment where the fragment is not empty, as a page loaded from a link does.
  std::optional<PageRecord> page;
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

// The in-memory side of a form: the user moves its window onto a screen of another
// resolution, or rescales the screen it is on.
class ResolutionChangingPeer {
 public:
  virtual void ChangeResolutionByUser(int pixels_per_inch) = 0;

 protected:
  ~ResolutionChangingPeer() = default;
};

}  // namespace platform::memory
