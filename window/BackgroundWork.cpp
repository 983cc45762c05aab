#include "BackgroundWork.h"

#include <new>

namespace quillmar {

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {
  // Emitted on the work's thread, taken on this object's: always queued.
  connect(this, &BackgroundWork::resultReady, this, &BackgroundWork::takeResult,
          Qt::QueuedConnection);
}

BackgroundWork::~BackgroundWork() { Cancel(); }

void BackgroundWork::Start(Work work) {
  Cancel();
  control_ = std::make_shared<analysis::WorkControl>();
  thread_ = std::thread([this, control = control_, work = std::move(work)] {
    Outcome outcome;
    try {
      outcome = work(*control);
    } catch (const std::bad_alloc&) {
      outcome = [this] { emit OutOfMemory(); };
    }
    if (!outcome || control->cancelled) return;
    {
      const std::lock_guard lock(mutex_);
      outcome_ = std::move(outcome);
    }
    emit resultReady();
  });
}

void BackgroundWork::Cancel() {
  if (control_) control_->cancelled = true;
  if (thread_.joinable()) thread_.join();
  // A result that came in meanwhile belongs to the work cancelled.
  const std::lock_guard lock(mutex_);
  outcome_ = nullptr;
}

void BackgroundWork::takeResult() {
  Outcome outcome;
  {
    const std::lock_guard lock(mutex_);
    outcome = std::move(outcome_);
    outcome_ = nullptr;
  }
  if (!outcome) return;  // cancelled, or taken by an earlier signal
  // The thread has done all but return.
  if (thread_.joinable()) thread_.join();
  outcome();
}

}  // namespace quillmar
