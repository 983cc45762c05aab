#include <QTest>

#include "SingleByteText.h"

using quillmar::forms::fromSingleByte;
using quillmar::forms::toSingleByte;

class SingleByteTextTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCodeComesBack() {
    std::string all;
    for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
    // Also the codes around line breaks, which must not merge or split.
    for (const std::string& text :
         {all, std::string("\r\r\n\n\r\n\r", 7), std::string("\n\r", 2), std::string("\0\0", 2)}) {
      QCOMPARE(toSingleByte(fromSingleByte(text)), text);
    }
  }

  void everyCodeIsShownAsOneVisibleCharacter() {
    for (int code = 0; code < 256; ++code) {
      const QString shown = fromSingleByte(std::string(1, static_cast<char>(code)));
      QCOMPARE(shown.size(), 1);
      const QChar c = shown.front();
      QVERIFY2(c.category() != QChar::Other_Control || (code >= 0x80 && code < 0xA0),
               qPrintable(QStringLiteral("code %1 is an invisible control").arg(code)));
    }
    QCOMPARE(fromSingleByte("A\r\nB"), QStringLiteral("A\nB"));
    QCOMPARE(fromSingleByte(std::string("\0\r\t\n\x7f", 5)),
             QStringLiteral("\u2400\u240D\u2409\u240A\u2421"));
  }

  void windows1252Characters_data() {
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QByteArray>("codes");
    QTest::newRow("ascii") << QStringLiteral("Hallo, Welt!") << QByteArray("Hallo, Welt!");
    QTest::newRow("umlauts") << QStringLiteral("äöüßÄÖÜ")
                             << QByteArray("\xe4\xf6\xfc\xdf\xc4\xd6\xdc");
    QTest::newRow("euro and quotes") << QStringLiteral("€„“…") << QByteArray("\x80\x84\x93\x85");
    QTest::newRow("no-break space") << QStringLiteral("a\u00a0b")
                                    << QByteArray(
                                           "a\xa0"
                                           "b");
    QTest::newRow("outside the code page") << QStringLiteral("✓ Ω") << QByteArray("? ?");
    QTest::newRow("one ? for a surrogate pair") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QByteArray("a\r\nb");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QByteArray("a\r\nb");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QByteArray("a\r\nb");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\tb");
  }

  void windows1252Characters() {
    QFETCH(QString, unicode);
    QFETCH(QByteArray, codes);
    QCOMPARE(QByteArray::fromStdString(toSingleByte(unicode)), codes);
  }
};

QTEST_APPLESS_MAIN(SingleByteTextTest)
#include "single_byte_text_test.moc"
