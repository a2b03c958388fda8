#pragma once
// TForm: a top-level window. Left and Top place its outer frame on the screen;
// ClientWidth and ClientHeight size the area inside the frame that holds the controls.
// It owns its controls. Closing the application's main form ends the application.
// All positions, sizes and font heights are in the screen's own pixels.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/design_scaling.h"
#include "platform/peers.h"

namespace platform {

class TWinControl;

class TForm : public TComponent {
 public:
  // class_name is the window class of the form's window, where the window system has
  // such classes: the form class's own name ("TForm1").
  explicit TForm(TComponent* owner, const std::string& class_name = "TForm");
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  int Left() const;
  int Top() const;
  void SetLeft(int left);
  void SetTop(int top);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // The window's font, which its controls take.
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);

  // The resolution the form's values are laid out for: 96 as designed, the screen's
  // after ScaleFromDesign(), the window's after its resolution has changed.
  int PixelsPerInch() const { return pixels_per_inch_; }
  // On a screen that is not 96 pixels per inch, rescales the values the description set
  // (design_scaling.h): the font by the ratio of the resolutions, then the left, top,
  // width and height of every control and the client width and height by the ratio of
  // the scaled font's real text height to the designed one. The outer position on the
  // screen stays as designed. Once only; later calls do nothing.
  //
  // When the window system reports another resolution for the window later (moved to
  // another screen, or the screen rescaled), the form is laid out again by the same
  // rule, always from the design: the designed font at the new resolution, and every
  // control that still has the bounds the last scaling gave it from its designed bounds,
  // so going back to a resolution gives back exactly the values it had. A control the
  // program has moved or resized since keeps the program's layout: its current bounds
  // are rescaled by the new ratio over the previous one. The client size follows the
  // same rule while the window is in the normal state; a maximised window keeps the
  // size the window system gives it. An image's bitmap keeps its size throughout.
  void ScaleFromDesign();

  TWindowState WindowState() const;
  // Returns once the new state is in effect: after wsMaximized the client size is the
  // maximised one. Already in that state: returns at once.
  void SetWindowState(TWindowState state);

  // Shows the window; the first control in the tab order holds the focus.
  void Show();
  bool Visible() const;
  // Closes the window as its close command does.
  void Close();
  // Paints what is pending, now.
  void Update();

  // The window system's side of the form; for the controls and the backend.
  peer::Form& Peer() const { return *peer_; }

  // Called once the window has been closed (the application ends the program when its
  // main form closes).
  void SetOnClosed(std::function<void()> on_closed) { on_closed_ = std::move(on_closed); }

 private:
  friend void JoinTabOrder(TForm& form, TWinControl* control);
  friend void LeaveTabOrder(TForm& form, TWinControl* control);
  friend int PositionInTabOrder(const TForm& form, const TWinControl* control);
  friend void MoveInTabOrder(TForm& form, TWinControl* control, int order);
  void ApplyTabOrder();
  void Closed();
  // Lays the form out for a window of pixels_per_inch (see ScaleFromDesign()).
  void ChangeResolution(int pixels_per_inch);

  std::unique_ptr<peer::Form> peer_;
  TColor color_ = clBtnFace;
  FontSpec font_;
  int pixels_per_inch_ = kDesignPixelsPerInch;
  bool scaled_from_design_ = false;
  // The font as designed, from the first scaling on; each scaling starts from it.
  std::optional<FontSpec> designed_font_;
  // The ratio the positions and sizes are laid out for now: 1 / 1 at design.
  ScaleRatio scale_ratio_;
  ScaledValue<peer::Extent> client_layout_;
  std::vector<TWinControl*> tab_order_;
  std::function<void()> on_closed_;
};

}  // namespace platform
