#include <QClipboard>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include "TMemoTestSeam.h"
#include "WindowFixture.h"

using quillmar::memo::TMemoTestSeam;
using quillmar::testing::Window;

namespace {

struct FilterRun {
  int status = -1;
  QByteArray output;
  QByteArray error;
};

// Runs the filter with `arguments` on `input`.
FilterRun runFilter(const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(QStringLiteral(QUILLMAR_CIPHER), arguments);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(30000)) qFatal("the filter did not end");
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// What the filter wrote, where it succeeded.
QByteArray filter(const QStringList& arguments, const QByteArray& input) {
  const FilterRun run = runFilter(arguments, input);
  if (run.status != 0) {
    qWarning("%s", run.error.constData());
    return "(the filter failed)";
  }
  return run.output;
}

}  // namespace

// The filter and the window give the same result for the same text.
class FilterWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void theFilterAndTheWindowAgree_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("mode");
    QTest::newRow("prose") << QStringLiteral("Grüße an alle,\r\nwir treffen uns morgen früh.\n")
                           << "GEHEIM7" << 0;
    QTest::newRow("line breaks of every kind") << QStringLiteral("a\rb\nc\r\nd\u2028e") << "K" << 0;
    QTest::newRow("outside the code page") << QStringLiteral("Haken ✓, Lachen 😀, Ω") << "ZQ9" << 0;
    QTest::newRow("stand-ins and controls")
        << QStringLiteral("\u2400\u237D\u2E17\u2338\ttab") << "A" << 1;
    QTest::newRow("a ciphertext deciphered")
        << QStringLiteral("OFTQX-DJTY\u2416\u2417GBMNCR'EMNUR") << "GEHEIM" << 1;
  }

  void theFilterAndTheWindowAgree() {
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(int, mode);
    Window w;
    QTest::keyClicks(w.Edit1, keyword);
    QApplication::clipboard()->setText(text);
    w.Memo1->setFocus();
    QTest::keyClick(w.Memo1, Qt::Key_V, Qt::ControlModifier);
    w.RadioGroup1->SetItemIndex(mode);
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    // The window shows the result alone, as the filter writes it.
    const QString shown = TMemoTestSeam(*w.Memo2).ShownText();

    const QByteArray piped =
        filter({QStringLiteral("--text"), mode == 0 ? QStringLiteral("-e") : QStringLiteral("-d"),
                QStringLiteral("-k"), keyword},
               text.toUtf8());
    QCOMPARE(QString::fromUtf8(piped), shown);

    // Bytes in, bytes out: the codes the window read give the codes it shows.
    const QByteArray codes = QByteArray::fromStdString(w.Memo1->Text());
    const std::string& result = w.Memo2->Text();
    QCOMPARE(filter({mode == 0 ? QStringLiteral("-e") : QStringLiteral("-d"), QStringLiteral("-k"),
                     keyword},
                    codes),
             QByteArray::fromStdString(result));
  }

  // A keyword given to the filter is taken as the keyword field takes it,
  // typed or pasted: small letters as capitals. A character the field
  // refuses, the filter refuses, naming it, where the field drops it
  // unseen; a keyword of those codes needs --keyword-chars=any.
  void theFilterTakesAKeywordAsTheFieldDoes_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("field");  // what the field holds; empty where the filter refuses
    QTest::addColumn<QString>("refused");
    QTest::newRow("small letters") << "geheim"
                                   << "GEHEIM"
                                   << "";
    QTest::newRow("mixed, with a digit") << "GeHeIm7"
                                         << "GEHEIM7"
                                         << "";
    QTest::newRow("digits") << "0123456789"
                            << "0123456789"
                            << "";
    QTest::newRow("one letter") << "z"
                                << "Z"
                                << "";
    QTest::newRow("a space") << "ab cd"
                             << ""
                             << "' '";
    QTest::newRow("an umlaut") << QStringLiteral("schlüssel") << "" << QStringLiteral("ü");
    QTest::newRow("a dash") << "-x"
                            << ""
                            << "-";
  }

  void theFilterTakesAKeywordAsTheFieldDoes() {
    QFETCH(QString, keyword);
    QFETCH(QString, field);
    QFETCH(QString, refused);
    const QString text = QStringLiteral("Hallo, Welt!");
    for (const bool textMode : {true, false}) {
      QStringList arguments{QStringLiteral("-e"), QStringLiteral("-k"), keyword};
      if (textMode) arguments << QStringLiteral("--text");
      const FilterRun run = runFilter(arguments, text.toUtf8());
      if (field.isEmpty()) {
        QCOMPARE(run.status, 2);
        QCOMPARE(run.error.count('\n'), 1);
        QVERIFY2(QString::fromUtf8(run.error).contains(QStringLiteral("keyword holds ") + refused),
                 run.error.constData());
        QVERIFY(run.output.isEmpty());
        continue;
      }
      for (const bool pasted : {false, true}) {
        Window w;
        w.Edit1->setFocus();
        if (pasted) {
          QApplication::clipboard()->setText(keyword);
          QTest::keyClick(w.Edit1, Qt::Key_V, Qt::ControlModifier);
        } else {
          quillmar::testing::typeText(w.Edit1, keyword);
        }
        QCOMPARE(QString::fromStdString(w.Edit1->Text()), field);
        w.Memo1->Lines().Add(text.toStdString());
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        QCOMPARE(run.status, 0);
        // As text, the codes shown; as bytes, the codes themselves.
        QCOMPARE(run.output, textMode ? TMemoTestSeam(*w.Memo2).ShownText().toUtf8()
                                      : QByteArray::fromStdString(w.Memo2->Text()));
      }
    }
  }
};

QTEST_MAIN(FilterWindowTest)
#include "filter_window_test.moc"
