#include <QSet>
#include <QTest>
#include <cstdio>
#include <random>

#include "SingleByteText.h"
#include "VectorPath.h"

using quillmar::codepage::fromSingleByte;
using quillmar::codepage::fromSingleByteLine;
using quillmar::codepage::toSingleByte;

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

  void everyCodeIsShownAsOneCharacterOfItsOwn() {
    // Whether it is visible is for the memo's drawing to show; here, that no
    // two codes share a character.
    QSet<QChar> shown;
    for (int code = 0; code < 256; ++code) {
      const QString one = fromSingleByte(std::string(1, static_cast<char>(code)));
      QCOMPARE(one.size(), 1);
      QVERIFY2(!shown.contains(one.front()), qPrintable(QString::number(code)));
      shown.insert(one.front());
    }
    QCOMPARE(fromSingleByte("A\r\nB"), QStringLiteral("A\nB"));
    QCOMPARE(fromSingleByte(std::string("\0\r\t\n\x7f\xa0\xad\x81\x9d", 9)),
             QStringLiteral("\u2400\u240D\u2409\u240A\u2421\u237D\u2E17\u2338\u2370"));
    // A one-line field shows each code of a line break on its own.
    QCOMPARE(fromSingleByteLine("A\r\nB"), QStringLiteral("A\u240D\u240AB"));
  }

  void longTextsMapAsCharacterByCharacter() {
    // Against a plain reference, on texts long enough for the vector paths,
    // with every kind of character mixed in at random places.
    std::mt19937 random(2026);
    for (int round = 0; round < 300; ++round) {
      QString text;
      const int length = static_cast<int>(random() % 2000);
      for (int i = 0; i < length; ++i) {
        text += random() % 4 ? QChar(static_cast<char16_t>(u'a' + random() % 26))
                             : QChar(kPieces[random() % std::size(kPieces)]);
      }
      compareWithReference(text);
      if (QTest::currentTestFailed()) return;
    }
  }

  void shortLinesMapAsCharacterByCharacter_data() {
    QTest::addColumn<QList<int>>("lengths");
    // Lines around the length after which the mapping goes back to the
    // vector units, and around their block sizes.
    QTest::newRow("line breaks only") << QList<int>{0};
    QTest::newRow("one character a line") << QList<int>{1};
    QTest::newRow("just short of going back") << QList<int>{15};
    QTest::newRow("just going back") << QList<int>{16, 17};
    QTest::newRow("around a block") << QList<int>{31, 32, 33};
    QTest::newRow("short and long mixed") << QList<int>{0, 1, 40, 0, 0, 16, 2, 100, 7};
  }

  void shortLinesMapAsCharacterByCharacter() {
    QFETCH(QList<int>, lengths);
    // Each line of letters ends in a line break or another character the
    // vector units leave to the plain loop, chosen at random.
    std::mt19937 random(1216);
    const char16_t ends[] = {u'\n', u'\r', 0x2029, 0x2400, 0x20AC, 0xD83D, u'\t'};
    QString text;
    for (int line = 0; line < 3000; ++line) {
      const int length = lengths[line % lengths.size()];
      for (int i = 0; i < length; ++i) text += QChar(static_cast<char16_t>(u'a' + random() % 26));
      if (random() % 2) {
        text += QStringLiteral("\r\n");
      } else {
        text += QChar(ends[random() % std::size(ends)]);
      }
      if (random() % 8 == 0) text += QChar(kPieces[random() % std::size(kPieces)]);
    }
    compareWithReference(text);
  }

 private:
  static constexpr char16_t kPieces[] = {
      u'a',   u'Z',   u' ',   u'~',   0x7F,   0xA0,   0xAD,   0xE4,   0xFF,   0x80,   0x81,
      0x9F,   0x2400, 0x241F, 0x2421, 0x2338, 0x2370, 0x237D, 0x2E17, 0x20AC, 0x0178, 0x2122,
      0x2713, u'\t',  u'\r',  u'\n',  0x2028, 0x2029, 0xD83D, 0xDE00, 0xFFFF};

  // Maps `text` both ways and compares each with a plain reference, one
  // character at a time.
  static void compareWithReference(const QString& text) {
    std::string expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t c = text[i].unicode();
      if (c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029) {
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        expected += "\r\n";
      } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
        expected += '?';
      } else {
        const int code = quillmar::codepage::CodeOf(c);
        expected += static_cast<char>(code < 0 ? '?' : code);
      }
    }
    QCOMPARE(toSingleByte(text), expected);

    QString shown;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (expected[i] == '\r' && i + 1 < expected.size() && expected[i + 1] == '\n') {
        shown += u'\n';
        ++i;
      } else {
        shown += QChar(quillmar::codepage::ShownAs(static_cast<std::uint8_t>(expected[i])));
      }
    }
    QCOMPARE(fromSingleByte(expected), shown);
  }

 private slots:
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
    QTest::newRow("stand-ins") << QStringLiteral("\u237D\u2E17\u2338\u2400\u240D\u240A")
                               << QByteArray("\xa0\xad\x81\0\r\n", 6);
    QTest::newRow("C1 codes Windows leaves undefined")
        << QStringLiteral("\u0081\u0080") << QByteArray("\x81?");
  }

  void windows1252Characters() {
    QFETCH(QString, unicode);
    QFETCH(QByteArray, codes);
    QCOMPARE(QByteArray::fromStdString(toSingleByte(unicode)), codes);
  }
};

// Every test once on each vector path this processor has, in one process.
int main(int argc, char* argv[]) {
  SingleByteTextTest test;
  bool failed = false;
  for (const quillmar::simd::Path path : quillmar::simd::PathsHere()) {
    quillmar::simd::Use(path);
    const std::string_view name = quillmar::simd::NameOf(path);
    std::printf("The %.*s path:\n", static_cast<int>(name.size()), name.data());
    failed |= QTest::qExec(&test, argc, argv) != 0;
  }
  return failed ? 1 : 0;
}
#include "single_byte_text_test.moc"
