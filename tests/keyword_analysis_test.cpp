// The analysis window as a person uses it, on real widgets: it finds the
// keyword, follows a character changed by hand, hands the keyword to the
// main window and stops when asked; and it gives the same keyword and
// plaintext as `quillmar-cipher --analyse` for the same text.

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "Accessibility.h"
#include "Contrast.h"
#include "KeywordAnalysis.h"
#include "KeywordCells.h"
#include "SingleByteText.h"
#include "WindowFixture.h"
#include "cipher.h"

using quillmar::KeywordAnalysis;
using quillmar::KeywordCells;
using quillmar::testing::Window;

namespace {

// Prose from the test data as the window holds it: Windows-1252, CR LF.
std::string Prose(const char* name, int copies = 1) {
  QFile file(QStringLiteral(QUILLMAR_SOURCE_DIR "/tests/data/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", name);
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  std::string codes = quillmar::codepage::toSingleByte(text);
  std::string all;
  for (int i = 0; i < copies; ++i) all += codes;
  return all;
}

std::string Encipher(const std::string& text, const std::string& keyword) {
  return quillmar::TransformText(text, keyword, quillmar::CipherMode::Encipher);
}

// The plaintext as the window shows it.
std::string ShownPlaintext(KeywordAnalysis& window) {
  return window.findChild<quillmar::memo::TMemo*>("plaintext")->Text();
}

// Waits until the window's work has ended.
bool Settled(KeywordAnalysis& window) {
  return QTest::qWaitFor([&] { return window.findChild<QProgressBar*>("progress")->isHidden(); },
                         60000);
}

// Opens the input's context menu as the mouse does and chooses the entry,
// which comes last, after the memo's own commands, with its shortcut shown.
KeywordAnalysis* OpenFromMenu(Window& w) {
  const QPoint centre = w.Memo1->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, centre, w.Memo1->mapToGlobal(centre));
  QApplication::sendEvent(w.Memo1, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) qFatal("no context menu opened");
  QAction* entry = menu->actions().last();
  if (entry->text() != QStringLiteral("Schlüsselwort ermitteln …") ||
      entry->shortcut() != QKeySequence(QStringLiteral("Ctrl+Shift+K")) ||
      !menu->actions()[menu->actions().size() - 2]->isSeparator())
    qFatal("the menu's last entry is %s", qPrintable(entry->text()));
  menu->close();
  entry->trigger();
  return w.form->findChildren<KeywordAnalysis*>().last();  // the newest
}

// The filter run on the ciphertext in a file.
struct FilterRun {
  int status = -1;
  QByteArray report;
  QByteArray plaintext;
  QString error;
};

// In German, as the window speaks.
FilterRun RunFilter(const std::string& ciphertext, const QString& language) {
  QTemporaryDir dir;
  QFile input(dir.filePath(QStringLiteral("c")));
  input.open(QIODevice::WriteOnly);
  input.write(ciphertext.data(), static_cast<qint64>(ciphertext.size()));
  input.close();
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUILLMAR_CIPHER),
                {QStringLiteral("--analyse"), QStringLiteral("--language"), language,
                 QStringLiteral("--output"), dir.filePath(QStringLiteral("p")), input.fileName()});
  if (!process.waitForFinished(60000)) qFatal("the filter did not end");
  FilterRun run{process.exitCode(),
                process.readAllStandardOutput(),
                {},
                QString::fromUtf8(process.readAllStandardError())};
  QFile plaintext(dir.filePath(QStringLiteral("p")));
  if (plaintext.open(QIODevice::ReadOnly)) run.plaintext = plaintext.readAll();
  return run;
}

// The likeliest keyword in the filter's table of lengths: the first row's last word.
QByteArray FirstKeyword(const QByteArray& report) {
  const QList<QByteArray> lines = report.split('\n');
  return lines.size() > 2 ? lines[2].split(' ').last() : QByteArray();
}

// The accessible objects below `root` that tell a screen reader they have
// the focus while they lie outside `focus`, the widget that has it.
QStringList FocusedElsewhere(QAccessibleInterface* root, const QWidget* focus) {
  QStringList elsewhere;
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (!child) continue;
    if (child->state().focused) {
      bool within = false;
      for (QAccessibleInterface* up = child; up && !within; up = up->parent())
        within = up->object() == focus;
      if (!within) elsewhere << child->text(QAccessible::Name);
    }
    elsewhere += FocusedElsewhere(child, focus);
  }
  return elsewhere;
}

// Whether `next` comes after `previous` as the eye reads the window: on a
// row below it, or on the same row, to its right.
bool ReadsAfter(const QWidget* previous, const QWidget* next) {
  const QRect a(previous->mapToGlobal(QPoint()), previous->size());
  const QRect b(next->mapToGlobal(QPoint()), next->size());
  const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
  return sameRow ? b.left() >= a.right() : b.top() >= a.bottom();
}

// A dark desktop palette, as a dark theme gives it.
QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, Qt::white);
  palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  return palette;
}

}  // namespace

class KeywordAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  // The window and the filter call the same analysis: the same keyword, the
  // same plaintext, sure where the filter answers with status 0, and where
  // neither is, the same reason, from texts of 20 codes up.
  void theWindowAndTheFilterAgree_data() {
    QTest::addColumn<QByteArray>("ciphertext");
    QTest::addColumn<QString>("language");
    const auto row = [](const char* name, const std::string& ciphertext, const char* language) {
      QTest::newRow(name) << QByteArray::fromStdString(ciphertext) << QString::fromLatin1(language);
    };
    row("German prose", Encipher(Prose("analysis_de.txt"), "GEHEIM7"), "de");
    row("English prose", Encipher(Prose("analysis_en.txt"), "KEY42"), "en");
    row("German prose read as English", Encipher(Prose("analysis_de.txt"), "GEHEIM7"), "en");
    row("a long keyword over a longer text",
        Encipher(Prose("analysis_de.txt", 40), "Q7ZEBRAFISCH3X"), "de");
    row("too short", Encipher("Kurz und gut.", "AB"), "de");
    std::string noise(3000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
      noise[i] = static_cast<char>((i * 7919 + i / 3) % 251);
    row("no prose under any keyword", noise, "de");
    // Short texts, where the length alone once decided for the window.
    row("34 codes under ABC", Encipher("Wir treffen uns morgen am Bahnhof.", "ABC"), "de");
    const std::string german = Prose("analysis_de.txt");
    for (const std::size_t codes : {20, 25, 30, 40, 50, 59, 60, 80}) {
      for (const char* keyword : {"K", "AB", "GEHEIM7"}) {
        const std::string name = std::to_string(codes) + " codes under " + keyword;
        row(name.c_str(), Encipher(german.substr(0, codes), keyword), "de");
      }
    }
    row("30 English codes under KEY", Encipher(Prose("analysis_en.txt").substr(0, 30), "KEY"),
        "en");
    // Long enough, but repeating itself.
    row("one code, 100000 times", std::string(100000, '\0'), "de");
    std::string line;
    for (int i = 0; i < 20000; ++i) line += "abc\r\n";
    row("a line over and over", Encipher(line, "GEHEIM7"), "de");
  }
  void theWindowAndTheFilterAgree() {
    QFETCH(QByteArray, ciphertext);
    QFETCH(QString, language);
    const FilterRun filter = RunFilter(ciphertext.toStdString(), language);
    QVERIFY2(filter.status == 0 || filter.status == 1, filter.report.constData());

    KeywordAnalysis window(ciphertext.toStdString(), [](const std::string&) {});
    window.show();
    window.findChild<QComboBox*>("language")
        ->setCurrentIndex(language == QLatin1String("en") ? 1 : 0);
    QVERIFY(Settled(window));
    const std::string keyword = window.findChild<KeywordCells*>("keyword")->Keyword();
    const QString verdict = window.findChild<QLabel*>("verdict")->text();
    QCOMPARE(QByteArray::fromStdString(keyword), FirstKeyword(filter.report));
    QCOMPARE(verdict.startsWith(QStringLiteral("Sicher")), filter.status == 0);
    if (filter.status == 0) {
      QCOMPARE(QByteArray::fromStdString(ShownPlaintext(window)), filter.plaintext);
      return;
    }
    // The reason, up to what each front end offers the user to do.
    QVERIFY(verdict.startsWith(QStringLiteral("Nicht sicher")));
    // A share in the window has a decimal comma, in the filter's C locale a point.
    static const QRegularExpression comma(QStringLiteral("(\\d),(\\d)"));
    const QString reason = filter.error.trimmed()
                               .mid(filter.error.indexOf(QStringLiteral(": ")) + 2)
                               .section(u';', 0, 0);
    QVERIFY2(!reason.isEmpty() &&
                 QString(verdict).replace(comma, QStringLiteral("\\1.\\2")).contains(reason),
             qPrintable(verdict + QStringLiteral(" / ") + filter.error));
  }

  // A character changed by hand, by key or by the list, changes the column
  // shown and the plaintext under that character, and only there.
  void aCharacterChangedByHandChangesThePlaintext() {
    // Under this keyword, codes beside the third column have two readings
    // that their neighbour in it decides.
    const std::string ciphertext = Encipher(Prose("analysis_de.txt", 5), "SOMMERREGEN7");
    KeywordAnalysis window(ciphertext, [](const std::string&) {});
    window.show();
    QVERIFY(Settled(window));
    auto* cells = window.findChild<KeywordCells*>("keyword");
    QCOMPARE(cells->Keyword(), std::string("SOMMERREGEN7"));
    const std::string before = ShownPlaintext(window);

    cells->setFocus();
    QTest::keyClick(cells, Qt::Key_Right);
    QTest::keyClick(cells, Qt::Key_Right);
    QTest::keyClick(cells, Qt::Key_X);
    QCOMPARE(cells->Keyword(), std::string("SOXMERREGEN7"));
    QVERIFY(QTest::qWaitFor([&] { return ShownPlaintext(window) != before; }, 20000));
    QVERIFY(Settled(window));
    const std::string after = ShownPlaintext(window);
    // Only the third column reads otherwise; every other code stays as it was.
    QCOMPARE(after.size(), before.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i % 12 == 2) {
        changed += after[i] != before[i];
      } else {
        QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("position %1").arg(i)));
      }
    }
    QVERIFY2(changed * 100 >= (after.size() / 12) * 90, qPrintable(QString::number(changed)));
    QVERIFY(
        window.findChild<QChartView*>("column")->chart()->title().contains(QStringLiteral("„X“")));

    // Back by the list of characters, with the mouse's own signal: the
    // plaintext reads as before.
    auto* list = window.findChild<QComboBox*>("character");
    QCOMPARE(list->currentText(), QStringLiteral("X"));
    const int m = list->findText(QStringLiteral("M"));
    list->setCurrentIndex(m);
    emit list->activated(m);
    QCOMPARE(cells->Keyword(), std::string("SOMMERREGEN7"));
    QVERIFY(QTest::qWaitFor([&] { return ShownPlaintext(window) == before; }, 20000));
  }

  // The plaintext is there to read and copy: it tells a screen reader it is
  // read-only, and neither keys, a paste, the middle button nor a screen
  // reader change it; its menu copies and selects all. Enter there goes on
  // to the window's default button, "Übernehmen".
  void thePlaintextIsOnlyToRead() {
    quillmar::forms::RegisterAccessibility();  // as the main window does
    QWidget owner;
    std::string takenOver;
    auto* window = new KeywordAnalysis(
        Encipher(Prose("analysis_de.txt"), "GEHEIM7"),
        [&takenOver](const std::string& keyword) { takenOver = keyword; }, &owner);
    QPointer<KeywordAnalysis> alive(window);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(Settled(*window));
    auto* plaintext = window->findChild<quillmar::memo::TMemo*>("plaintext");
    const std::string before = plaintext->Text();
    QVERIFY(!before.empty());
    plaintext->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    QTest::keyClicks(plaintext, "xyz");
    for (const QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_V), QKeyCombination(Qt::Key_Delete),
          QKeyCombination(Qt::Key_Backspace), QKeyCombination(Qt::ControlModifier, Qt::Key_X),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Z)})
      QTest::keyClick(plaintext, key.key(), key.keyboardModifiers());
    QTest::mouseClick(plaintext, Qt::MiddleButton, {}, QPoint(20, 20));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(plaintext);
    QVERIFY(face->state().readOnly);
    QVERIFY(!face->state().editable);
    face->editableTextInterface()->replaceText(0, 5, QStringLiteral("neu"));
    QCOMPARE(plaintext->Text(), before);
    QStringList entries;
    {
      const std::unique_ptr<QMenu> menu(plaintext->CreateStandardContextMenu());
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
      }
    }
    QCOMPARE(entries,
             (QStringList{QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                          QCoreApplication::translate("QWidgetTextControl", "Select All")}));
    QTest::keyClick(plaintext, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(plaintext, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(quillmar::codepage::toSingleByte(QGuiApplication::clipboard()->text()), before);
    QTest::keyClick(plaintext, Qt::Key_Return);
    QCOMPARE(takenOver, std::string("GEHEIM7"));
    QTRY_VERIFY(!alive);
  }

  // By keyboard alone: Tab reaches every control in the order the eye reads
  // them, each named for a screen reader, which hears of one focused object
  // at a time and reads the verdict itself; Escape closes the window, from
  // the plaintext too, which, read-only, passes it on.
  void theKeyboardAloneReachesEverything() {
    QWidget owner;
    auto* window = new KeywordAnalysis(
        Encipher(Prose("analysis_de.txt"), "GEHEIM7"), [](const std::string&) {}, &owner);
    QPointer<KeywordAnalysis> alive(window);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QVERIFY(Settled(*window));
    window->findChild<QComboBox*>("language")->setFocus();
    QStringList reached;
    const QWidget* previous = nullptr;
    for (int i = 0; i < 12; ++i) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      const QString name = focus->objectName();
      if (!reached.contains(name)) reached << name;
      // Once round, from the first control to the last.
      if (previous && name != QLatin1String("language"))
        QVERIFY2(ReadsAfter(previous, focus),
                 qPrintable(previous->objectName() + " before " + name));
      previous = focus;
      QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(focus);
      QVERIFY2(!heard->text(QAccessible::Name).isEmpty(), qPrintable(name));
      const QStringList elsewhere =
          FocusedElsewhere(QAccessible::queryAccessibleInterface(window), focus);
      QVERIFY2(elsewhere.isEmpty(), qPrintable(name + ": " + elsewhere.join(u',')));
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    auto* verdict = window->findChild<QLabel*>("verdict");
    QVERIFY(verdict->text().startsWith(QStringLiteral("Sicher")));
    QCOMPARE(QAccessible::queryAccessibleInterface(verdict)->text(QAccessible::Name),
             verdict->text());
    for (const char* name : {"language", "verdict", "lengths", "keyword", "character", "column",
                             "plaintext", "takeOver", "close"})
      QVERIFY2(reached.contains(QLatin1String(name)), name);
    window->findChild<quillmar::memo::TMemo*>("plaintext")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!alive);
  }

  // Ctrl+Shift+K opens the analysis from the input, where the memo takes
  // most keys first, and from the keyword field.
  void theShortcutOpensTheAnalysis() {
    for (const char* field : {"Memo1", "Edit1"}) {
      Window w;
      w.Memo1->Lines().Add(Encipher(Prose("analysis_de.txt"), "GEHEIM7"));
      auto* focus = w.find<QWidget>(field);
      focus->setFocus();
      QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
      auto* window = w.form->findChild<KeywordAnalysis*>();
      QVERIFY2(window && window->isVisible(), field);
      QVERIFY(Settled(*window));
      QCOMPARE(window->findChild<KeywordCells*>("keyword")->Keyword(), std::string("GEHEIM7"));
    }
  }

  // The analysis reads the input's own codes, not a copy: typed over while
  // the work runs, the input changes alone and the analysis still reads the
  // text it was opened on.
  void theInputChangedDuringTheWorkLeavesItsTextAlone() {
    const std::string ciphertext = Encipher(Prose("analysis_de.txt"), "GEHEIM7");
    Window w;
    w.Memo1->Lines().Add(ciphertext);
    KeywordAnalysis* window = OpenFromMenu(w);
    QVERIFY(window->findChild<QProgressBar*>("progress")->isVisible());
    QApplication::setActiveWindow(w.form.get());
    w.Memo1->setFocus();
    QTest::keyClick(w.Memo1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(w.Memo1, "xyz");
    QTest::keyClick(w.Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.Memo1, Qt::Key_Delete);
    QVERIFY(w.Memo1->Text().empty());
    QVERIFY(Settled(*window));
    QCOMPARE(window->findChild<KeywordCells*>("keyword")->Keyword(), std::string("GEHEIM7"));
    QCOMPARE(ShownPlaintext(*window).size(), ciphertext.size());
    QTest::keyClick(w.Memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.Memo1->Text(), "xyz" + ciphertext);
  }

  // From the input's menu command to the deciphered text: the keyword and
  // the mode reach the main window, and OK deciphers with them.
  void takingTheKeywordOverDeciphersWithIt() {
    const std::string plain = Prose("analysis_de.txt");
    Window w;
    w.Memo1->Lines().Add(Encipher(plain, "GEHEIM7"));
    KeywordAnalysis* window = OpenFromMenu(w);
    QVERIFY(window);
    QVERIFY(Settled(*window));
    QPointer<KeywordAnalysis> alive(window);
    QTest::mouseClick(window->findChild<QPushButton*>("takeOver"), Qt::LeftButton);
    QCOMPARE(w.Edit1->Text(), std::string("GEHEIM7"));
    QCOMPARE(w.RadioGroup1->ItemIndex(), 1);
    QTRY_VERIFY(!alive);
    QVERIFY(w.BitBtn1->isEnabled());
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    // The output holds the plaintext exactly, nothing after it.
    const std::string expected = quillmar::TransformText(Encipher(plain, "GEHEIM7"), "GEHEIM7",
                                                         quillmar::CipherMode::Decipher);
    QCOMPARE(w.Memo2->Text(), expected);
  }

  // In a light and a dark palette the charts draw on the palette's ground,
  // their words and bars legible on it. With QUILLMAR_SHOTS naming a folder,
  // pictures of the window go there.
  void theChartsReadInLightAndDarkPalettes() {
    const std::string ciphertext = Encipher(Prose("analysis_de.txt"), "GEHEIM7");
    for (const bool dark : {false, true}) {
      KeywordAnalysis window(ciphertext, [](const std::string&) {});
      if (dark) window.setPalette(DarkPalette());
      window.show();
      QVERIFY(Settled(window));
      const QColor ground = window.palette().color(QPalette::Base);
      for (const char* name : {"lengths", "column"}) {
        QChart* chart = window.findChild<QChartView*>(name)->chart();
        QCOMPARE(chart->backgroundBrush().color(), ground);
        QVERIFY(!chart->axes().isEmpty());
        for (QAbstractAxis* axis : chart->axes()) {
          QVERIFY2(quillmar::testing::contrast(axis->labelsColor(), ground) >= 4.5, name);
          QVERIFY2(quillmar::testing::contrast(axis->titleBrush().color(), ground) >= 4.5, name);
        }
        const auto* bars = static_cast<QAbstractBarSeries*>(chart->series().front());
        QVERIFY2(quillmar::testing::contrast(bars->barSets().front()->color(), ground) >= 3, name);
        QVERIFY(!window.findChild<QChartView*>(name)->accessibleDescription().isEmpty());
      }
      const QByteArray shots = qgetenv("QUILLMAR_SHOTS");
      if (!shots.isEmpty()) {
        QTest::qWait(300);  // the charts lay themselves out after a change
        window.grab().save(
            QString::fromLocal8Bit(shots) +
            (dark ? QStringLiteral("/analysis-dark.png") : QStringLiteral("/analysis-light.png")));
      }
    }
  }

  // Cancelled, the work stops: nothing arrives after, the keyword cannot be
  // taken over; and closing the windows while it runs is safe.
  void cancelStopsTheWork() {
    std::string big = Encipher(Prose("analysis_de.txt", 40000), "GEHEIM7");  // about 17 MiB
    {
      KeywordAnalysis window(big, [](const std::string&) {});
      window.show();
      QApplication::setActiveWindow(&window);
      QVERIFY(QTest::qWaitForWindowActive(&window));
      auto* progress = window.findChild<QProgressBar*>("progress");
      QVERIFY(progress->isVisible());
      QTest::mouseClick(window.findChild<QPushButton*>("cancel"), Qt::LeftButton);
      QVERIFY(progress->isHidden());
      // The keyboard goes on from the language, which starts the work anew,
      // not from the verdict's text, where it would show a text cursor.
      QCOMPARE(QApplication::focusWidget(), window.findChild<QComboBox*>("language"));
      QTest::qWait(500);
      QVERIFY(window.findChild<KeywordCells*>("keyword")->Keyword().empty());
      QVERIFY(!window.findChild<QPushButton*>("takeOver")->isEnabled());
      QVERIFY(
          window.findChild<QLabel*>("verdict")->text().startsWith(QStringLiteral("Abgebrochen")));
    }
    Window w;
    w.Memo1->Lines().Add(big);
    QVERIFY(OpenFromMenu(w));
    KeywordAnalysis* second = OpenFromMenu(w);  // asked again, the first gives way
    // The main window answers while the work runs.
    QApplication::setActiveWindow(w.form.get());
    w.Edit1->setFocus();
    QTest::keyClicks(w.Edit1, "abc");
    QCOMPARE(w.Edit1->Text(), std::string("ABC"));
    QVERIFY(second->findChild<QProgressBar*>("progress")->isVisible());
    w.form.reset();  // the main window closes under running work
  }
};

QTEST_MAIN(KeywordAnalysisTest)
#include "keyword_analysis_test.moc"
