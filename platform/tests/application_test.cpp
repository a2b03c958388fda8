// The application object: its title and main form, the event dispatch that turns an
// error escaping a handler into the error dialog, and Run and Terminate, which end the
// window system's loop only while it runs.

#include "platform/application.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tests/memory_fixture.h"
#include "rtl/errors.h"

namespace {

using platform::TButton;
using platform::TForm;
using platform::TObject;

using ApplicationTest = platform::testing::MemoryApplicationTest;

TEST_F(ApplicationTest, IsTheGlobalApplicationTitledWithTheExecutablesName) {
  EXPECT_EQ(platform::Application, &application_);
  // The title is the file name without folder and extension. The first letter stays as it is and
  // the rest becomes lower case, so BINOMIAL gives "Binomial", while a file named binomial gives
  // "binomial". The path has to be set before Initialize().
  World().executable_path = "/opt/Plot Tools/BINOMIAL.EXE";
  application_.Initialize();
  EXPECT_EQ(application_.Title(), "Binomial");
}

TEST_F(ApplicationTest, MainFormIsTheFirstFormCreated) {
  EXPECT_EQ(application_.MainForm(), nullptr);
  TForm* first = nullptr;
  TForm* second = nullptr;
  application_.CreateForm(first);
  application_.CreateForm(second);
  EXPECT_EQ(application_.MainForm(), first);
}

// The main form with two buttons, one whose handlers fail and one that counts.
class EventDispatchTest : public platform::testing::MainFormTest {
 protected:
  // The form owns both buttons and destroys them, so the fixture keeps plain pointers and deletes
  // nothing.
  EventDispatchTest() : failing_(new TButton(form_)), working_(new TButton(form_)) {
    working_->OnClick = [this](TObject*) { ++working_clicks_; };
  }

  TButton* failing_;
  TButton* working_;
  int working_clicks_ = 0;
};

// Each case queues two events: a click that fails and a click on the working button. The second
// shows that the loop survived the first, so the final count of working clicks must equal the
// number of cases.
TEST_F(EventDispatchTest, AnErrorThatEscapesAClickHandlerIsShownAndTheLoopGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"own message gets a full stop", [] { throw rtl::Exception("Invalid value for a"); }, "Invalid value for a."},
      {"range error", rtl::RaiseRangeError, "範囲チェックエラー."},
      {"no second full stop", [] { throw rtl::Exception("Stopped."); }, "Stopped."},
      {"typed text", [] { rtl::RaiseNotAnInteger("<b>7</b>"); }, "'<b>7</b>' は整数ではありません."},
      {"memory", [] { throw std::bad_alloc(); }, "メモリが足りません."},
      {"other exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire."},
      {"not an exception class", [] { throw 7; }, "Unknown error."},
  };
  for (const Case& c : cases) {
    World().pending.emplace_back([this, &c] {
      // The handler is set when the event runs, not when it is queued. All cases share one button,
      // so setting it in the outer loop would leave only the last case's handler for every click.
      failing_->OnClick = [&c](TObject*) { c.raise(); };
      ClickByUser(*failing_);
    });
    World().pending.emplace_back([this] { ClickByUser(*working_); });
  }
  // Closing the main form is queued last, so that Run() returns after every click has been
  // handled.
  World().pending.emplace_back([this] { form_->Close(); });
  application_.Run();

  EXPECT_EQ(working_clicks_, static_cast<int>(cases.size()));
  // The size is asserted before the loop below uses the same index for the boxes and the cases.
  ASSERT_EQ(World().error_boxes.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(World().error_boxes[i].text, cases[i].shown);
    // The default executable is /usr/bin/binomial.
    EXPECT_EQ(World().error_boxes[i].title, "binomial");
  }
}

// The click comes without Run(), so the dialog does not depend on a running loop. The title is
// changed after the fixture's setup and must still be the one shown.
TEST_F(EventDispatchTest, ErrorDialogIsCaptionedWithTheTitleInForce) {
  application_.SetTitle("Abc");
  failing_->OnClick = [](TObject*) { rtl::RaiseOverflow(); };
  ClickByUser(*failing_);
  ASSERT_EQ(World().error_boxes.size(), 1u);
  EXPECT_EQ(World().error_boxes[0].title, "Abc");
  EXPECT_EQ(World().error_boxes[0].text, "浮動小数点数のオーバーフロー.");
}

TEST_F(EventDispatchTest, TheErrorBoxIsOwnedByTheMainFormWhileItIsOnTheScreen) {
  form_->SetCaption("Main");
  TForm* other = nullptr;
  application_.CreateForm(other);
  other->SetCaption("Other");
  failing_->OnClick = [](TObject*) { rtl::RaiseRangeError(); };
  struct Row {
    const char* name;
    std::function<void()> before;
    std::string owner;
  };
  // The rows build on each other and must stay in this order: the main form is first hidden, then
  // shown, then behind another window, then closed. An empty owner means that the box has none.
  const Row rows[] = {
      // No window of its own to own the box yet: a box on its own.
      {"main form not shown yet", [] {}, ""},
      {"main form active", [&] { form_->Show(); }, "Main"},
      // Another window was activated since: the box still belongs to the form.
      {"another window active", [&] { other->Show(); }, "Main"},
      {"main form closed", [&] { form_->Peer().Close(); }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The boxes pile up in the shared world, so they are cleared to leave exactly one per row.
    World().error_boxes.clear();
    row.before();
    ClickByUser(*failing_);
    ASSERT_EQ(World().error_boxes.size(), 1u);
    EXPECT_EQ(World().error_boxes[0].owner_caption, row.owner);
  }
}

// The window system closes the main form while ending the loop fails: the error stops
// at the boundary and is shown, and the window system's call returns normally.
TEST_F(EventDispatchTest, AnErrorOnTheClosePathIsShownAndDoesNotReachTheWindowSystem) {
  // This makes the world's quit request fail with the given text, which then comes back in the
  // error box with a full stop added.
  World().quit_failure = "the loop cannot be ended";
  World().pending.emplace_back([this] { form_->Peer().Close(); });
  EXPECT_NO_THROW(application_.Run());
  // The application counts as terminated although the quit request failed, and Run() still
  // returns.
  EXPECT_TRUE(application_.Terminated());
  ASSERT_EQ(World().error_boxes.size(), 1u);
  EXPECT_EQ(World().error_boxes[0].title, "binomial");
  EXPECT_EQ(World().error_boxes[0].text, "the loop cannot be ended.");
}

using RunTest = platform::testing::MainFormTest;

// Two events are queued and the first closes the form. The second must stay undispatched, which
// shows that the loop stops right after the close instead of emptying its queue first. The quit
// request is made exactly once.
TEST_F(RunTest, ShowsTheMainFormAndReturnsWhenItCloses) {
  bool visible_in_loop = false;
  bool dispatched_after_the_close = false;
  World().pending.emplace_back([this, &visible_in_loop] {
    // Visibility is recorded inside the loop, because the form is hidden again by the time Run()
    // returns.
    visible_in_loop = form_->Visible();
    form_->Close();
  });
  World().pending.emplace_back([&dispatched_after_the_close] { dispatched_after_the_close = true; });
  application_.Run();
  EXPECT_TRUE(visible_in_loop);
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(application_.Terminated());
  EXPECT_EQ(World().quit_calls, 1);
  EXPECT_FALSE(dispatched_after_the_close);
}

// Here the close comes from inside a click handler, so the quit request passes through the event
// dispatch; the result must be the same as for a direct close.
TEST_F(RunTest, AClickHandlerThatClosesTheFormEndsTheLoop) {
  auto* button = new TButton(form_);
  button->OnClick = [this](TObject*) { form_->Close(); };
  bool dispatched_after_the_click = false;
  World().pending.emplace_back([button] { ClickByUser(*button); });
  World().pending.emplace_back([&dispatched_after_the_click] { dispatched_after_the_click = true; });
  application_.Run();
  EXPECT_TRUE(application_.Terminated());
  EXPECT_EQ(World().quit_calls, 1);
  EXPECT_FALSE(dispatched_after_the_click);
}

// Quitting outside the loop would end the next loop the window system starts, at once.
using EndBeforeRunTest = platform::testing::FreshWorldTest;

// Both ways of ending happen before Run(). The application must remember that it has ended without
// making a quit request, and Run() must then return without entering the loop.
TEST_F(EndBeforeRunTest, LeavesTheWindowSystemsLoopAloneAndRunReturnsAtOnce) {
  struct Case {
    const char* name;
    std::function<void(platform::TApplication&, TForm&)> end;
  };
  const Case cases[] = {
      {"Terminate", [](platform::TApplication& application, TForm&) { application.Terminate(); }},
      {"main form closed",
       [](platform::TApplication&, TForm& form) {
         form.Show();
         form.Close();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The world is reset before the application is made, so each case starts with no quit calls
    // and no pending events. The previous case's application is already destroyed by then, at the
    // end of its loop pass.
    platform::memory::ResetWorld();
    platform::TApplication application;
    TForm* form = nullptr;
    application.CreateForm(form);
    c.end(application, *form);
    EXPECT_TRUE(application.Terminated());
    EXPECT_EQ(World().quit_calls, 0);

    bool dispatched = false;
    // This event is a probe: it would be dispatched if Run() entered the loop even briefly.
    World().pending.emplace_back([&dispatched] { dispatched = true; });
    application.Run();
    EXPECT_FALSE(dispatched);
    // Run() normally shows the main form. After an early end it must not, whether the form was
    // never shown or was shown and closed.
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(World().quit_calls, 0);
  }
}

}  // namespace
