#pragma once

// Work the window must not wait for, such as the analysis of a text of
// megabytes, on a thread of its own, one piece of work at a time. The work
// touches no widget: it returns what the window then does with its result,
// and that runs on the window's thread, handed back by a queued signal.

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "WorkControl.h"

namespace quillmar {

class BackgroundWork : public QObject {
  Q_OBJECT

 public:
  // What is done with a result, on the window's thread.
  using Outcome = std::function<void()>;
  using Work = std::function<Outcome(analysis::WorkControl&)>;

  explicit BackgroundWork(QObject* parent = nullptr);
  // Cancels the work and waits for its thread: nothing runs on after.
  ~BackgroundWork() override;

  // Cancels any work still running, then starts `work`.
  void Start(Work work);
  // Asks the work to stop and waits for it; its result is dropped.
  void Cancel();
  // How far the work has come, in thousandths.
  int Permille() const { return control_ ? control_->permille.load() : 0; }

 signals:
  // The work ran out of memory; nothing was changed.
  void OutOfMemory();
  // From the work's thread: a result waits (queued to the window's thread).
  void resultReady();

 private slots:
  void takeResult();

 private:
  std::thread thread_;
  std::shared_ptr<analysis::WorkControl> control_;
  std::mutex mutex_;
  Outcome outcome_;  // guarded by mutex_
};

}  // namespace quillmar
