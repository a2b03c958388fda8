// The page's events on their way to the program (web_events.cpp): what the user does is
// queued, and the program takes one event at a time when it waits for the next. The
// event kinds are web_page.h's, made into binomialEventKinds by the build
// (web_event_kinds.cmake).

(function (page, shared) {
  'use strict';

  const queue = [];
  let wakeUp = null;

  page.kind = binomialEventKinds;

  // Queues event what of element target, with its two numbers.
  shared.post = function (target, what, a, b) {
    shared.noticeRatioChange();
    queue.push([target, what, a | 0, b | 0]);
    if (wakeUp !== null) {
      const wake = wakeUp;
      wakeUp = null;
      wake();
    }
  };

  shared.queuedEvents = () => queue.length;
  shared.programWaits = () => wakeUp !== null;

  // The next event, as [target, kind, a, b], once there is one.
  page.next = function () {
    if (queue.length > 0) return Promise.resolve(queue.shift());
    return new Promise((resolve) => {
      wakeUp = () => resolve(queue.shift());
    });
  };
})(BinomialPage, binomialShared);
