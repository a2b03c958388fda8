/*
 * Gives a window an accessible name of the program's choosing by subclassing it and answering its
 * requests for the client-area object with a wrapper around the system's one. The first naming
 * allocates a string that two places point to: a window property, through which later calls find
 * it, and the subclass data, from which the window procedure reads it. Each answered request
 * builds a new wrapper holding its own copy of the name, so a client may keep the wrapper across a
 * rename. The string belongs to the window and is freed when the window is destroyed.
 */
#include "platform/win32/accessible_name.h"

#include <new>
#include <string>
#include <utility>

#include "platform/win32/utf16.h"
// oleacc.h and commctrl.h need windows.h before them.
#include <commctrl.h>
#include <oleacc.h>

namespace platform::win32 {

namespace {

// From the header, not the IID_IAccessible of the import libraries: linked before libuuid,
// liboleacc gives that name to an import thunk instead of the GUID.
const IID kAccessibleIid = __uuidof(IAccessible);

// Procedure and number together identify the subclass, so installing and removing must pass the
// same pair.
constexpr UINT_PTR kSubclassId = 0x4e414d45;  // 'NAME'
// The window's name, found again when it changes (GetWindowSubclass has no export by name).
constexpr const wchar_t* kNameProperty = L"platform.AccessibleName";

// COM interfaces have no virtual destructor: their objects delete themselves in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// The system's accessible object of a window, but for its own name.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to system without an AddRef; the destructor gives it back.
  NamedAccessible(IAccessible* system, std::wstring name) : system_(system), name_(std::move(name)) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  // Answers for these three interfaces alone and never asks the system object: a pointer obtained
  // from that one would lead past the wrapper and its name.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) || IsEqualIID(iid, kAccessibleIid)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return system_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override {
    return system_->Invoke(id, iid, locale, flags, params, result, exception, argument_error);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Only the window itself (VT_I4 with CHILDID_SELF, which is 0) gets the replaced name; a
    // request for child 3, say, goes on to the system object.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = SysAllocString(name_.c_str());
    // The caller owns the returned string and frees it with SysFreeString.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return system_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return system_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return system_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return system_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return system_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return system_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return system_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return system_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can end only through Release and cannot be placed on the stack.
  ~NamedAccessible() { system_->Release(); }

  // Starts at 1, the creator's own reference, which NamingProc drops after handing the object
  // over.
  LONG references_ = 1;
  IAccessible* system_;
  std::wstring name_;
};
#pragma GCC diagnostic pop

// Runs ahead of the window's own procedure; data is the string the property also points to.
// Whatever breaks out of the switch goes on to DefSubclassProc, so a failure to build the wrapper
// leaves the window answering as it would without a subclass.
LRESULT CALLBACK NamingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR /*id*/,
                            DWORD_PTR data) noexcept {
  auto* name = reinterpret_cast<std::wstring*>(data);
  switch (message) {
    case WM_GETOBJECT: {
      // The object identifier is a 32-bit value sign-extended into lparam.
      if (static_cast<LONG>(lparam) != OBJID_CLIENT) break;
      IAccessible* system = nullptr;
      if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kAccessibleIid, reinterpret_cast<void**>(&system)))) {
        break;
      }
      auto* named = new (std::nothrow) NamedAccessible(system, *name);
      if (named == nullptr) {
        // No wrapper exists to take over this reference, so it is released here.
        system->Release();
        break;
      }
      const LRESULT result = LresultFromObject(kAccessibleIid, wparam, named);
      // LresultFromObject holds a reference of its own while the client needs the object. If it
      // failed, this Release is the last one and frees the wrapper together with the system
      // object.
      named->Release();
      return result;
    }
    // The last message a window receives. Subclass and property go before the string they point
    // to, and the message still travels on to the rest of the chain.
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, &NamingProc, kSubclassId);
      RemovePropW(window, kNameProperty);
      delete name;
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

// Must be called on the window's own thread, since SetWindowSubclass does not work across threads.
// Naming a window "Go", "Go" and then "Stop" allocates and announces, returns silently, then
// overwrites the string and announces again.
void SetAccessibleWindowName(HWND window, const std::string& name) {
  if (window == nullptr) return;
  std::wstring new_name = Utf16(name);
  // Overwriting the string in place is enough for a rename: NamingProc holds the same pointer and
  // reads the new text at the next request.
  if (auto* stored = static_cast<std::wstring*>(GetPropW(window, kNameProperty))) {
    if (*stored == new_name) return;
    *stored = std::move(new_name);
  } else {
    auto* created = new std::wstring(std::move(new_name));
    if (SetPropW(window, kNameProperty, created) == FALSE ||
        SetWindowSubclass(window, &NamingProc, kSubclassId, reinterpret_cast<DWORD_PTR>(created)) == FALSE) {
      // The property may already be set when subclassing fails; left behind, it would lead a later
      // call to the deleted string. If SetPropW itself failed, there is nothing to remove and the
      // call does no harm. The window then keeps its system name and no event is sent.
      RemovePropW(window, kNameProperty);
      delete created;
      return;
    }
  }
  // Screen readers ask for the new name when told; one that reads the focused control
  // speaks it.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
