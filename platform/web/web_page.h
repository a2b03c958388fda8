#pragma once
// The C++ face of the page (the web_*.js scripts beside it): every call of the web backend into the
// browser goes through these functions, and only web_page.cpp holds JavaScript. Elements
// are known by the numbers the page gives them; all positions and sizes are in device
// pixels, which the page turns into CSS pixels by the device pixel ratio.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/peers.h"

namespace platform::web::page {

// What the user did, as the page queued it (the build writes these numbers into the page's
// binomialEventKinds, web_page_scripts.cmake).
enum class EventKind : int {
  kClick = 1,
  kClose = 2,
  kDialogClosed = 3,
  kPointerMove = 4,
  kPointerLeave = 5,
  kContextMenu = 6,  // at (a, b), or at the keyboard's place when a is -1
  kMenuChosen = 7,   // entry a
  kMenuDismissed = 8,
  kNavigationKey = 9,  // peer::NavigationKey a
  kCopyCommand = 10,
  kFocusLeft = 11,
  kResolutionChanged = 12,  // the device pixel ratio
  kAddressChanged = 13,     // the address's fragment, on the first show and when it changes
  // The pointer's drag on an image (peer::PointerDrag) at (a, b): a mouse's main button or a
  // pen pressed, moved while pressed and released; a finger held still, then slid and lifted.
  kDragPress = 14,
  kDragMove = 15,
  kDragRelease = 16,
};

struct Event {
  int target = 0;
  EventKind kind = EventKind::kClick;
  int a = 0;
  int b = 0;
};

// The next event of the page; the browser runs (paints, takes input) until there is one.
Event NextEvent();

double DevicePixelRatio();
// The decimal separator of the number format the browser uses for its language.
std::string DecimalSeparator();
// The file name of the program's loader ("binomial.js").
std::string ProgramName();

// ---- the form ----
int NewForm();
void SetCaption(int form, const std::string& caption);
void SetFramePosition(int form, int left, int top);
peer::Position FramePosition(int form);
void SetClientSize(int form, int width, int height);
peer::Extent ClientSize(int form);
void SetFormColor(int form, const std::string& css_color);
void SetFormFont(int form, const FontSpec& font);
// Over the whole viewport, laid out before it returns; or back to the normal place.
void Maximize(int form, bool on);
void ShowForm(int form);
bool FormVisible(int form);
void RemoveForm(int form);
// The page after the program: one line saying so, and a way to start it again.
void ShowEnded();

// ---- the page's address ----
// Without its fragment.
std::string PageAddress();
// Without its "#", "" for none.
std::string AddressFragment();
// Without a history entry.
void ReplaceAddressFragment(const std::string& fragment);

// ---- controls ----
// tag: "label", "edit", "button"
int NewControl(int form, const char* tag);
void Remove(int element);
void SetBounds(int element, const peer::Bounds& bounds);
void SetText(int element, const std::string& text);
std::string Text(int element);
void SetAccessibleName(int element, const std::string& name);
void Focus(int element);
bool Focused(int element);
void SetTabOrder(const std::vector<int>& elements);
// Width of text and height of a line in font: sums of whole-pixel advances.
peer::Extent TextExtent(const FontSpec& font, const std::string& text);

// ---- the image ----
int NewImage(int form);
// Puts the part of a picture of width x height colours $00BBGGRR, their top byte 255, that
// lies in area onto the image's canvas, which takes the picture's size where it has
// another (and is then cleared outside area).
void ShowPicture(int image, const std::uint32_t* pixels, int width, int height, const peer::Bounds& area);
void ClearPicture(int image);
void SetImageTabStop(int image, bool on);
void ShowToolTip(int element, int x, int y, const std::string& text);
struct MenuItem {
  enum class Check { kNone, kUnchecked, kChecked };
  std::string caption;
  bool enabled = true;
  // A check item shows whether it is checked.
  Check check = Check::kNone;
};
void ShowMenu(int element, int x, int y, const std::vector<MenuItem>& entries);

// ---- the text window ----
int NewTextWindow();
void SetTextWindowCaption(int window, const std::string& caption);
void SetTextWindowText(int window, const std::string& text);
std::string TextWindowText(int window);
// Shows it with the focus on its text.
void ShowTextWindow(int window);
bool TextWindowVisible(int window);
void HideTextWindow(int window);
void RemoveTextWindow(int window);

// ---- the error box ----
// Shows the modal box; the page posts kDialogClosed to the returned element once closed.
int ShowErrorBox(const std::string& title, const std::string& text);

// ---- the choice dialog ----
// Shows the modal dialog; the page posts kDialogClosed to the returned element once closed.
int ShowChoiceDialog(const peer::ChoiceRequest& request);
// What the user left in the closed dialog on OK, nothing on cancel; the page forgets it.
std::optional<peer::ChoiceAnswer> TakeChoiceAnswer(int dialog);

// ---- text on a picture ----
void DrawText(std::uint32_t* pixels, int width, int height, int x, int y, const FontSpec& font, const std::string& text,
              const std::string& css_color);

// ---- clipboard and downloads ----
void CopyPicture(const std::uint32_t* pixels, int width, int height);
void CopyText(const std::string& text);
void Download(const std::string& file_name, const std::uint8_t* bytes, std::size_t length);

}  // namespace platform::web::page
