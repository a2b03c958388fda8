// A form's own behaviour: its setters, the tab order it keeps for its controls, the
// focus when it opens, and what closing it ends.

#include "platform/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/tests/memory_fixture.h"

namespace {

using platform::TButton;
using platform::TEdit;
using platform::TForm;
using platform::TLabel;
using platform::TWinControl;

using FormTest = platform::testing::MainFormTest;

// The four values all differ, so a setter that wrote to the wrong coordinate or reset another one
// would show.
TEST_F(FormTest, EachSetterKeepsTheOtherCoordinates) {
  form_->SetLeft(192);
  form_->SetTop(107);
  form_->SetClientWidth(416);
  form_->SetClientHeight(263);
  EXPECT_EQ(form_->Left(), 192);
  EXPECT_EQ(form_->Top(), 107);
  EXPECT_EQ(form_->ClientWidth(), 416);
  EXPECT_EQ(form_->ClientHeight(), 263);
}

// Moving a control takes it out and puts it in at the new index, so the ones between shift by one:
// c to 0 turns a, b, c into c, a, b.
TEST_F(FormTest, TabOrderMovesTheControlAndShiftsTheOthers) {
  auto* a = new TButton(form_);
  auto* b = new TEdit(form_);
  auto* c = new TButton(form_);
  new TLabel(form_);  // labels take no part in the tab order
  struct Step {
    const char* name;
    std::function<void()> change;
    std::vector<TWinControl*> order;
  };
  // The steps build on each other, so the rows cannot be reordered. After c is deleted its pointer
  // dangles, which is why the last order leaves it out.
  const Step steps[] = {
      {"in the order of creation", [] {}, {a, b, c}},
      {"moved to the front", [&] { c->SetTabOrder(0); }, {c, a, b}},
      {"beyond the end goes last", [&] { a->SetTabOrder(99); }, {c, b, a}},
      {"to its own place", [&] { b->SetTabOrder(1); }, {c, b, a}},
      {"a destroyed control leaves it", [&] { delete c; }, {b, a}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // Each control's own index is compared with its place in the expected order, so gaps and
    // duplicates fail too.
    for (std::size_t i = 0; i < step.order.size(); ++i) EXPECT_EQ(step.order[i]->TabOrder(), static_cast<int>(i));
  }
  // A control made after the moves joins the end.
  auto* d = new TEdit(form_);
  // Only b and a are left, at 0 and 1, so the new control gets 2.
  EXPECT_EQ(d->TabOrder(), 2);
  EXPECT_EQ(a->TabOrder(), 1);
}

// The focus asked for edit before the form is shown does not last: Show gives it to the button,
// which SetTabOrder(0) has put ahead of edit.
TEST_F(FormTest, TheFirstControlInTheTabOrderHoldsTheFocusWhenTheFormOpens) {
  auto* edit = new TEdit(form_);
  auto* button = new TButton(form_);
  button->SetTabOrder(0);
  edit->SetFocus();
  form_->Show();
  EXPECT_TRUE(form_->Visible());
  EXPECT_TRUE(button->Focused());
  EXPECT_FALSE(edit->Focused());
}

// A label is not in the tab order, so Show finds no control to focus and must cope with that.
TEST_F(FormTest, AFormWithNothingToFocusOpens) {
  new TLabel(form_);
  form_->Show();
  EXPECT_TRUE(form_->Visible());
}

TEST_F(FormTest, ClosingTheMainFormEndsTheApplication) {
  form_->Show();
  form_->Close();
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(application_.Terminated());
}

// The form the fixture created first stays the main form, so closing a later one only hides it.
TEST_F(FormTest, ClosingAnotherFormDoesNot) {
  TForm* second = nullptr;
  application_.CreateForm(second);
  EXPECT_EQ(application_.MainForm(), form_);
  second->Show();
  second->Close();
  EXPECT_FALSE(second->Visible());
  EXPECT_FALSE(application_.Terminated());
}

}  // namespace
