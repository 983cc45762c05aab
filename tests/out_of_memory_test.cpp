// A text too large for the memory there is: the window says so, and no text
// is left half changed, nor a part of a result shown as if whole. Memory
// "runs out" here where an allocation of more than a limit finds the
// allowance the test gave used up; the test tries every allowance in turn,
// so that each large allocation of an operation fails once.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <new>

#include "SingleByteText.h"
#include "TApplication.h"
#include "WindowFixture.h"
#include "cipher.h"

namespace {

std::atomic<std::size_t> gLimit{SIZE_MAX};
std::atomic<int> gAllowed{0};

constexpr std::size_t kLimit = 1 << 20;

// Allocations of more than kLimit succeed `allowed` times, then fail.
class MemoryLimit {
 public:
  explicit MemoryLimit(int allowed) {
    gAllowed = allowed;
    gLimit = kLimit;
  }
  ~MemoryLimit() { gLimit = SIZE_MAX; }
  MemoryLimit(const MemoryLimit&) = delete;
  MemoryLimit& operator=(const MemoryLimit&) = delete;
};

// Answers the message box the window opens, if it opens one, and keeps its text.
class MessageWatch {
 public:
  MessageWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text_ = box->text();
        box->accept();
      }
    });
    timer_.start(5);
  }
  const QString& text() const { return text_; }

 private:
  QTimer timer_;
  QString text_;
};

// One line of megabytes, and so many short lines that a line index holding
// each of them would need more than the limit too: made by a function, not
// a lambda, whose result GCC would try to work out while compiling (3 s).
std::string ManyShortLines() {
  std::string lines;
  for (int line = 0; line < 400000; ++line) lines += "ab\r\n";
  return lines;
}
const std::string kLarge(2 * kLimit, 'W');
const std::string kManyLines = ManyShortLines();
constexpr int kMostAllocations = 40;

}  // namespace

// Every form of new and delete that is not over-aligned, so that all of
// them meet the limit and each block goes back the way it came.
void* operator new(std::size_t size) {
  if (size > gLimit.load() && gAllowed.fetch_sub(1) <= 0) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

using quillmar::testing::Window;

class OutOfMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteFailsWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("pasted");
    QTest::newRow("one long line") << QString::fromLatin1(kLarge);
    QTest::newRow("many short lines") << QString::fromLatin1(kManyLines);
  }

  void pasteFailsWholeOrNotAtAll() {
    QFETCH(QString, pasted);
    const std::string pastedCodes = quillmar::codepage::toSingleByte(pasted);
    Window w;
    QTest::keyClicks(w.Memo1, "Alt");
    QApplication::clipboard()->setText(pasted);
    for (int allowed = 0;; ++allowed) {
      QVERIFY2(allowed < kMostAllocations, "the paste never succeeded");
      const MessageWatch message;
      {
        const MemoryLimit limit(allowed);
        QTest::keyClick(w.Memo1, Qt::Key_V, Qt::ControlModifier);
      }
      QTest::qWait(20);
      if (message.text().isEmpty()) {
        QCOMPARE(w.Memo1->Text(), "Alt" + pastedCodes);
        break;
      }
      if (w.Memo1->Text() == "Alt") {
        QCOMPARE(message.text(),
                 "Für diesen Text reicht der Arbeitsspeicher nicht.\nEs wurde nichts geändert.");
      } else {
        QCOMPARE(message.text(),
                 "Für diesen Text reicht der Arbeitsspeicher nicht.\n"
                 "Die Änderung ist gemacht, kann aber nicht ganz angezeigt werden.");
        QCOMPARE(w.Memo1->Text(), "Alt" + pastedCodes);
        QTest::keyClick(w.Memo1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Memo1->Text(), "Alt");
      }
      // The history is whole too: Undo takes back the typing.
      QTest::keyClick(w.Memo1, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(w.Memo1->Text(), "");
      QTest::keyClick(w.Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(w.Memo1->Text(), "Alt");
    }
  }

  void runShowsTheOldResultAnEmptyOutputOrTheNewResult() {
    Window w;
    QTest::keyClicks(w.Edit1, "GEHEIM7");
    QTest::keyClicks(w.Memo1, "Alt");
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    const std::string oldResult = *quillmar::ResultText;
    w.Memo1->Lines().Clear();
    w.Memo1->Lines().Add(kLarge);
    const std::string input = w.Memo1->Text();
    const std::string newResult =
        quillmar::TransformText(input, "GEHEIM7", quillmar::CipherMode::Encipher);
    for (int allowed = 0;; ++allowed) {
      QVERIFY2(allowed < kMostAllocations, "the run never succeeded");
      quillmar::InputText = std::make_shared<const std::string>("Alt");
      quillmar::ResultText = std::make_shared<const std::string>(oldResult);
      w.Memo2->Lines().Clear();
      w.Memo2->Lines().Add(oldResult);
      const MessageWatch message;
      {
        const MemoryLimit limit(allowed);
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
      }
      QTest::qWait(20);
      QCOMPARE(w.Memo1->Text(), input);
      if (message.text().isEmpty()) {
        QCOMPARE(w.Memo2->Text(), newResult);
        QCOMPARE(*quillmar::ResultText, newResult);
        QCOMPARE(*quillmar::InputText, input);
        break;
      }
      if (w.Memo2->Text().empty()) {
        QCOMPARE(message.text(),
                 "Für diesen Text reicht der Arbeitsspeicher nicht.\n"
                 "Das Ergebnis passt nicht in die Ausgabeseite; sie wurde geleert.");
        QCOMPARE(*quillmar::ResultText, "");
      } else {
        QCOMPARE(message.text(),
                 "Für diesen Text reicht der Arbeitsspeicher nicht.\nEs wurde nichts geändert.");
        QCOMPARE(w.Memo2->Text(), oldResult);
        QCOMPARE(*quillmar::ResultText, oldResult);
        QCOMPARE(*quillmar::InputText, "Alt");
      }
    }
  }

  void keyCommandsChangeWholeOrNotAtAll_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("takeBack");  // the modifiers with Z that take the step back
    // Cut must not delete what it could not copy; Undo must keep its step.
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << "" << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << "Alt"
                            << int(Qt::ControlModifier | Qt::ShiftModifier);
  }

  void keyCommandsChangeWholeOrNotAtAll() {
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(int, takeBack);
    Window w;
    QTest::keyClicks(w.Memo1, "Alt");
    QApplication::clipboard()->setText(QString::fromLatin1(kLarge));
    QTest::keyClick(w.Memo1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w.Memo1, Qt::Key_A, Qt::ControlModifier);
    const std::string before = w.Memo1->Text();
    for (int allowed = 0;; ++allowed) {
      QVERIFY2(allowed < kMostAllocations, "the command never succeeded");
      const MessageWatch message;
      {
        const MemoryLimit limit(allowed);
        QTest::keyClick(w.Memo1, Qt::Key(key), Qt::ControlModifier);
      }
      QTest::qWait(20);
      if (message.text().isEmpty()) break;
      QCOMPARE(message.text(),
               "Für diesen Text reicht der Arbeitsspeicher nicht.\n"
               "Der letzte Schritt wurde abgebrochen.");
      QCOMPARE(w.Memo1->Text(), before);
    }
    QCOMPARE(w.Memo1->Text(), expected.toStdString());
    if (key == Qt::Key_X)
      QCOMPARE(QApplication::clipboard()->text(), "Alt" + QString::fromLatin1(kLarge));
    // The step taken is in the history, whole.
    QTest::keyClick(w.Memo1, Qt::Key_Z, Qt::KeyboardModifiers(takeBack));
    QCOMPARE(w.Memo1->Text(), before);
  }

  void anyOtherStepIsReportedAndTheProgramGoesOn() {
    Window w;
    for (int line = 0; line < 3; ++line) w.Memo1->Lines().Add(kLarge);
    const std::string text = w.Memo1->Text();
    // The last line: less than half of the text, which a copy copies.
    w.Memo1->SetSelection(text.size() - kLarge.size(), {text.size()});
    const MessageWatch message;
    {
      // Copying the selection needs a block of megabytes.
      const MemoryLimit limit(0);
      QTest::keyClick(w.Memo1, Qt::Key_C, Qt::ControlModifier);
    }
    QTRY_COMPARE(message.text(),
                 "Für diesen Text reicht der Arbeitsspeicher nicht.\n"
                 "Der letzte Schritt wurde abgebrochen.");
    QCOMPARE(w.Memo1->Text(), text);
    QTest::keyClick(w.Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(w.Memo1, "Ende");
    QCOMPARE(w.Memo1->Text(), text + "Ende");
  }

  void layingOutManyShortLinesNeedsNoLargeBlock() {
    Window w;
    // Laid out only as far as shown, until Ctrl+End needs every line.
    w.Memo1->Lines().Add(kManyLines);
    const std::string text = w.Memo1->Text();
    const MessageWatch message;
    {
      const MemoryLimit limit(0);
      QTest::keyClick(w.Memo1, Qt::Key_End, Qt::ControlModifier);
    }
    QTest::qWait(20);
    QCOMPARE(message.text(), QString());
    QTest::keyClicks(w.Memo1, "Ende");
    QCOMPARE(w.Memo1->Text(), text + "Ende");
  }
};

int main(int argc, char* argv[]) {
  // The program's own application object, which reports what no command caught.
  quillmar::forms::TApplication application(argc, argv);
  OutOfMemoryTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "out_of_memory_test.moc"
