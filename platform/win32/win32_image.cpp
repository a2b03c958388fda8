// The image control peer on Windows: a child window of a class of its own that copies
// its picture, a DibRaster, 1:1 from the raster's DC, and the rasters it shows.

#include <memory>

#include "platform/peers.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/dib_raster.h"

namespace platform::win32 {

namespace {

constexpr const wchar_t* kImageClass = L"TImage";

class Win32Image final : public ControlPeer<peer::Image> {
 public:
  explicit Win32Image(peer::Form& parent) : ControlPeer(parent, RegisteredClass(), 0, 0) {}

  void SetPicture(const Raster* picture) override {
    picture_ = dynamic_cast<const DibRaster*>(picture);
    Invalidate();
  }

  void Invalidate() override {
    if (Handle() != nullptr) InvalidateRect(Handle(), nullptr, FALSE);
  }

 private:
  static const wchar_t* RegisteredClass() {
    static const ATOM registered = [] {
      WNDCLASSEXW registration{};
      registration.cbSize = sizeof(registration);
      registration.lpfnWndProc = &WindowProc;
      registration.hInstance = GetModuleHandleW(nullptr);
      registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      registration.lpszClassName = kImageClass;
      return RegisterClassExW(&registration);
    }();
    static_cast<void>(registered);
    return kImageClass;
  }

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
      case WM_ERASEBKGND:
        // WM_PAINT covers every pixel once; erasing first would flicker.
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        if (auto* image = static_cast<Win32Image*>(ControlWindow::FromHandle(window))) image->Paint(window, dc);
        EndPaint(window, &paint);
        return 0;
      }
      default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
  }

  // The picture from the top-left corner, unscaled; the form's background around it.
  void Paint(HWND window, HDC dc) const noexcept {
    RECT client{};
    GetClientRect(window, &client);
    if (picture_ != nullptr) {
      BitBlt(dc, 0, 0, picture_->Width(), picture_->Height(), picture_->Dc(), 0, 0, SRCCOPY);
      ExcludeClipRect(dc, 0, 0, picture_->Width(), picture_->Height());
    }
    // The parent answers with its background brush, as it does for a static control.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(window), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
  }

  const DibRaster* picture_ = nullptr;
};

}  // namespace

}  // namespace platform::win32

namespace platform::peer {

std::unique_ptr<Image> NewImage(Form& parent) { return std::make_unique<win32::Win32Image>(parent); }

std::unique_ptr<Raster> NewRaster(int width, int height) {
  return std::make_unique<win32::DibRaster>(width, height);
}

}  // namespace platform::peer
