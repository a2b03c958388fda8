// The test driver over the in-memory window system: a click calls the button's peer as
// the window system would, and error boxes are answered the moment they are shown.

#include <utility>

#include "platform/memory/memory_backend.h"
#include "platform/testing/test_driver.h"

namespace platform::testing {

namespace {

class MemoryTestDriver final : public TestDriver {
 public:
  MemoryTestDriver() { memory::ResetWorld(); }

  void ShowForm(TForm& form) override { form.Show(); }

  void Click(TButton& button) override { dynamic_cast<memory::ClickablePeer&>(button.Peer()).ClickByUser(); }

  void ProcessEvents() override {
    memory::World& world = memory::TheWorld();
    while (!world.pending.empty()) {
      auto event = std::move(world.pending.front());
      world.pending.erase(world.pending.begin());
      event();
    }
  }

  std::vector<ShownDialog> Dialogs() const override {
    std::vector<ShownDialog> dialogs;
    for (const memory::ErrorBox& box : memory::TheWorld().error_boxes) dialogs.push_back({box.title, box.text});
    return dialogs;
  }

  void AnswerChoiceDialogs(std::vector<std::optional<peer::ChoiceAnswer>> answers) override {
    memory::TheWorld().desktop.choice_answers = std::move(answers);
  }

  std::vector<peer::ChoiceRequest> ChoiceDialogs() const override { return memory::TheWorld().desktop.choice_requests; }
};

}  // namespace

std::unique_ptr<TestDriver> NewTestDriver() { return std::make_unique<MemoryTestDriver>(); }

}  // namespace platform::testing
