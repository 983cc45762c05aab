#include <QClipboard>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include "TMemoTestSeam.h"
#include "WindowFixture.h"

using quillmar::memo::TMemoTestSeam;
using quillmar::testing::Window;

namespace {

// Runs the filter with `arguments` on `input` and returns what it wrote.
QByteArray filter(const QStringList& arguments, const QByteArray& input) {
  QProcess process;
  process.start(QStringLiteral(QUILLMAR_CIPHER), arguments);
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning("%s", process.readAllStandardError().constData());
    return "(the filter failed)";
  }
  return process.readAllStandardOutput();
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
};

QTEST_MAIN(FilterWindowTest)
#include "filter_window_test.moc"
