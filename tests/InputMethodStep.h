#pragma once

// The input method's part of the memo's differential test: an event as an
// input method sends it, built from a step's text and sent to a widget, and
// what a widget tells an input method about itself.
//
//   "im:commit=TEXT;preedit=TEXT;replace=FROM,LEN;sel=START,LEN;cursor=POS,SHOWN;under=START,LEN"
//
// Every part is optional and they come in any order: the text to commit, the
// preview (preedit) to show, the stretch around the cursor the commit
// replaces, a Selection attribute (START from the paragraph's start), a
// Cursor attribute in the preview (SHOWN 0 hides the cursor) and an underline
// TextFormat attribute over part of the preview. "im:" alone is an empty event.

#include <QImage>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QRect>
#include <QTextCharFormat>
#include <QWidget>
#include <QtMath>
#include <algorithm>

namespace quillmar::testing {

inline void sendInputMethodEvent(QWidget* widget, const QString& parts) {
  QString commit;
  QString preedit;
  int replaceFrom = 0;
  int replaceLength = 0;
  QList<QInputMethodEvent::Attribute> attributes;
  for (const QString& part : parts.split(u';', Qt::SkipEmptyParts)) {
    const QString name = part.section(u'=', 0, 0);
    const QString value = part.section(u'=', 1);
    const int first = value.section(u',', 0, 0).toInt();
    const int second = value.section(u',', 1, 1).toInt();
    if (name == QLatin1String("commit")) {
      commit = value;
    } else if (name == QLatin1String("preedit")) {
      preedit = value;
    } else if (name == QLatin1String("replace")) {
      replaceFrom = first;
      replaceLength = second;
    } else if (name == QLatin1String("sel")) {
      attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, first, second,
                                                 QVariant());
    } else if (name == QLatin1String("cursor")) {
      attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, first, second,
                                                 QVariant());
    } else if (name == QLatin1String("under")) {
      QTextCharFormat underline;
      underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
      attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, first, second,
                                                 underline);
    } else {
      qFatal("unknown part of an input method step: %s", qPrintable(part));
    }
  }
  QInputMethodEvent event(preedit, attributes);
  if (!commit.isEmpty() || replaceLength > 0)
    event.setCommitString(commit, replaceFrom, replaceLength);
  QCoreApplication::sendEvent(widget, &event);
}

// What the widget answers an input method, one line per query. The cursor's
// rectangle is taken from `textOrigin`, the top left of the text in the
// coordinates the widget answers in, so that it shows where the preview moves
// the cursor in either widget.
inline QStringList inputMethodState(QWidget* widget, QPoint textOrigin) {
  const Qt::InputMethodQueries queries = Qt::ImCursorRectangle | Qt::ImSurroundingText |
                                         Qt::ImCursorPosition | Qt::ImAnchorPosition |
                                         Qt::ImCurrentSelection | Qt::ImAbsolutePosition |
                                         Qt::ImTextBeforeCursor | Qt::ImTextAfterCursor;
  QInputMethodQueryEvent query(queries);
  QCoreApplication::sendEvent(widget, &query);
  const auto text = [&](Qt::InputMethodQuery q) {
    QString s = query.value(q).toString();
    return u'"' + s.replace(u'\n', QStringLiteral("\\n")) + u'"';
  };
  // In whole pixels, as the cursor is drawn.
  const QRectF exact = query.value(Qt::ImCursorRectangle).toRectF().translated(-textOrigin);
  const QRect cursor(QPoint(qFloor(exact.x()), qFloor(exact.y())), exact.size().toSize());
  return {
      QStringLiteral("cursor rectangle %1,%2 %3x%4")
          .arg(cursor.x())
          .arg(cursor.y())
          .arg(cursor.width())
          .arg(cursor.height()),
      QStringLiteral("surrounding %1").arg(text(Qt::ImSurroundingText)),
      QStringLiteral("cursor position %1").arg(query.value(Qt::ImCursorPosition).toInt()),
      QStringLiteral("anchor position %1").arg(query.value(Qt::ImAnchorPosition).toInt()),
      QStringLiteral("selection %1").arg(text(Qt::ImCurrentSelection)),
      QStringLiteral("absolute position %1").arg(query.value(Qt::ImAbsolutePosition).toInt()),
      QStringLiteral("before %1").arg(text(Qt::ImTextBeforeCursor)),
      QStringLiteral("after %1").arg(text(Qt::ImTextAfterCursor)),
  };
}

// Where each of the first `lines` lines of text in a picture of a widget has
// ink, from `textOrigin` on: the leftmost and the rightmost dark column, and
// the longest dark run along a row, which an underline makes as long as the
// stretch it underlines. Enough to tell where a preview is drawn, and whether
// the text after it is still drawn beside it, apart from how glyphs are smoothed.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a line's height, then how many lines
inline QStringList inkOfLines(const QImage& picture, QPoint textOrigin, int lineHeight, int lines) {
  QStringList ink;
  for (int line = 0; line < lines; ++line) {
    int left = -1;
    int right = -1;
    int longestRun = 0;
    for (int y = textOrigin.y() + line * lineHeight; y < textOrigin.y() + (line + 1) * lineHeight;
         ++y) {
      int run = 0;
      for (int x = textOrigin.x(); x < picture.width(); ++x) {
        const bool dark = y < picture.height() && qGray(picture.pixel(x, y)) < 128;
        run = dark ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
        if (!dark) continue;
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
      }
    }
    ink << (left < 0 ? QStringLiteral("line %1 empty").arg(line)
                     : QStringLiteral("line %1 ink %2-%3, longest run %4")
                           .arg(line)
                           .arg(left - textOrigin.x())
                           .arg(right - textOrigin.x())
                           .arg(longestRun));
  }
  return ink;
}

}  // namespace quillmar::testing
