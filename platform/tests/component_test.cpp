// Ownership: an owner destroys what it owns, newest first, and the application's forms
// and the forms' controls give their windows back in the order the window system needs.

#include "platform/component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tests/memory_fixture.h"

namespace {

using platform::TComponent;
using platform::TForm;

// A component that writes its name into a shared log as it is destroyed.
class Recorder : public TComponent {
 public:
  Recorder(TComponent* owner, std::string name, std::vector<std::string>& log)
      : TComponent(owner), name_(std::move(name)), log_(log) {}
  ~Recorder() override { log_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(TComponentTest, OwnsItsComponentsInCreationOrderAndDestroysThemNewestFirst) {
  std::vector<std::string> log;
  auto owner = std::make_unique<TComponent>(nullptr);
  EXPECT_EQ(owner->Owner(), nullptr);
  auto* a = new Recorder(owner.get(), "a", log);
  auto* b = new Recorder(owner.get(), "b", log);
  new Recorder(a, "a's own", log);
  auto* c = new Recorder(owner.get(), "c", log);
  EXPECT_EQ(a->Owner(), owner.get());
  EXPECT_EQ(owner->Components(), (std::vector<TComponent*>{a, b, c}));

  // One destroyed on its own leaves its owner's list and is not destroyed again.
  delete b;
  EXPECT_EQ(owner->Components(), (std::vector<TComponent*>{a, c}));
  owner.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a", "a's own"}));
}

using ApplicationOwnershipTest = platform::testing::FreshWorldTest;

TEST_F(ApplicationOwnershipTest, FormsGoBeforeTheConnectionAndControlsBeforeTheirFormsWindow) {
  auto application = std::make_unique<platform::TApplication>();
  EXPECT_EQ(platform::Application, application.get());
  TForm* first = nullptr;
  TForm* second = nullptr;
  application->CreateForm(first);
  application->CreateForm(second);
  first->SetCaption("First");
  second->SetCaption("Second");
  new platform::TLabel(first);
  new platform::TButton(first);
  new platform::TEdit(second);
  EXPECT_EQ(application->Components(), (std::vector<TComponent*>{first, second}));
  EXPECT_EQ(first->Owner(), application.get());

  application.reset();
  EXPECT_EQ(World().destroyed,
            (std::vector<std::string>{"control", "Second", "control", "control", "First", "application"}));
  EXPECT_EQ(platform::Application, nullptr);
}

}  // namespace
