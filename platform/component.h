#pragma once
// The roots of the class tree: TObject, the type of every event's sender, and
// TComponent, which owns the components created with it as their owner and destroys
// them with itself (a form its controls, the application its forms).

#include <functional>
#include <vector>

namespace platform {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event handler; the sender is the component the event happened to.
using TNotifyEvent = std::function<void(TObject* sender)>;

class TComponent : public TObject {
 public:
  // owner may be null; otherwise it takes ownership of the new component.
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  // The owned components, in the order of their creation.
  const std::vector<TComponent*>& Components() const { return components_; }

 protected:
  // Destroys the owned components, the newest first. A class whose own members the
  // components rely on calls this from its destructor, before those members go.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

}  // namespace platform
