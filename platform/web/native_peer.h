#pragma once
// Every web peer is a NativePeer as well: the page's element behind a platform object,
// for the other peers (a control's parent form) and for tests that drive the page.

namespace platform::web {

class NativePeer {
 public:
  virtual int Element() const = 0;

 protected:
  ~NativePeer() = default;
};

}  // namespace platform::web
