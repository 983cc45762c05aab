#include "LengthChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace quillmar {

LengthChart::LengthChart(QWidget* parent)
    : ChartView(QStringLiteral("Schlüsselwortlängen"), parent) {
  chart()->setTitle(QStringLiteral("Schlüsselwortlängen (weniger Bits erklären besser)"));
}

void LengthChart::Show(const analysis::Analysis& analysis) {
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* axis : c->axes()) {
    c->removeAxis(axis);
    delete axis;
  }
  if (analysis.lengths.empty()) {
    // Nothing weighed: no bars, and no axes to stand empty.
    Describe(QStringLiteral("Keine Länge gewogen."));
    return;
  }
  std::vector<analysis::LengthCandidate> lengths = analysis.lengths;
  const std::size_t chosen = lengths.front().length;
  std::sort(lengths.begin(), lengths.end(),
            [](const auto& a, const auto& b) { return a.length < b.length; });

  // One bar a length; stacked, so that the chosen one takes the other colour.
  auto* marked = new QBarSet(QStringLiteral("gewählte Länge"));
  auto* others = new QBarSet(QStringLiteral("andere Längen"));
  QStringList categories;
  QStringList said;
  const QLocale german(QLocale::German);
  for (const auto& candidate : lengths) {
    const bool isChosen = candidate.length == chosen;
    *marked << (isChosen ? candidate.bitsPerCode : 0.0);
    *others << (isChosen ? 0.0 : candidate.bitsPerCode);
    categories << QString::number(candidate.length);
    said << QStringLiteral("Länge %1: %2 Bits je Zeichen, Anteil %3 %%4")
                .arg(candidate.length)
                .arg(german.toString(candidate.bitsPerCode, 'f', 2),
                     german.toString(100 * candidate.share, 'f', 1),
                     isChosen ? QStringLiteral(" (gewählt)") : QString());
  }
  auto* series = new QStackedBarSeries;
  series->append(marked);
  series->append(others);
  c->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  x->setTitleText(QStringLiteral("Länge"));
  auto* y = new QValueAxis;
  y->setRange(0, 8);
  y->setTickCount(5);
  y->setLabelFormat(QStringLiteral("%.0f"));
  y->setTitleText(QStringLiteral("Bits je Zeichen"));
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  Restyle();
  Describe(said.join(QStringLiteral("; ")));
}

}  // namespace quillmar
