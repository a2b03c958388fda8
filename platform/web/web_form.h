#pragma once
// The form peer in a browser: a window drawn on the page, its caption bar above a client
// area that holds the controls. Maximised, it covers the browser's viewport. The page's
// address is the form's: its fragment read and written for the program.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/peers.h"
#include "platform/web/native_peer.h"

namespace platform::web {

class WebForm final : public peer::Form, public NativePeer, public peer::DesktopForm, public peer::AddressedForm {
 public:
  explicit WebForm(std::function<void()> on_close);
  ~WebForm() override;
  WebForm(const WebForm&) = delete;
  WebForm& operator=(const WebForm&) = delete;

  // The page's element of the form, parent of the controls' elements.
  int Element() const override { return element_; }
  const FontSpec& Font() const { return font_; }

  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetOuterPosition(int left, int top) override;
  peer::Position OuterPosition() const override;
  void SetClientSize(int width, int height) override;
  peer::Extent ClientSize() const override;
  void SetColor(TColor color) override;
  void SetFont(const FontSpec& font) override;
  int TextHeight() const override;
  void SetWindowState(TWindowState state) override;
  TWindowState WindowState() const override;
  void SetTabOrder(const std::vector<peer::WinControl*>& order) override;
  void Show() override;
  bool Visible() const override;
  void Close() override;
  void Update() override;
  void SetOnResolutionChanged(std::function<void(int pixels_per_inch)> handler) override;

  void SetCopyCommand(std::function<void()> command) override;
  void CopyImageToClipboard(const Raster& picture) override;
  void CopyTextToClipboard(const std::string& text) override;
  std::optional<std::string> AskSaveFileName(const peer::SaveFileRequest& request) override;

  std::string PageAddress() const override;
  std::string AddressFragment() const override;
  void SetOnAddressFragment(std::function<void()> handler) override;
  void ReplaceAddressFragment(const std::string& fragment) override;

 private:
  int element_;
  std::function<void()> on_close_;
  std::function<void()> copy_command_;
  std::function<void(int pixels_per_inch)> on_resolution_changed_;
  std::function<void()> on_address_fragment_;
  std::string caption_;
  FontSpec font_;
  TWindowState state_ = wsNormal;
  peer::Position position_;
  peer::Extent client_size_;
  bool closed_ = false;
};

}  // namespace platform::web
