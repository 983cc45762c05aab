#include "ChartView.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QLegend>

namespace quillmar {
namespace {

// A chart reads as one object, by its name and what it shows in words. Qt's
// interface for any widget would list the view's viewport too, which says
// it has the focus whenever the view has.
class ChartAccessible : public QAccessibleWidget {
 public:
  explicit ChartAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Chart) {}
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* AccessibleChart(const QString&, QObject* object) {
  if (auto* view = qobject_cast<ChartView*>(object)) return new ChartAccessible(view);
  return nullptr;
}

}  // namespace

ChartView::ChartView(const QString& accessibleName, QWidget* parent)
    : QChartView(new QChart, parent) {
  static const bool registered = (QAccessible::installFactory(AccessibleChart), true);
  (void)registered;
  setRenderHint(QPainter::Antialiasing);
  setAccessibleName(accessibleName);
  // Reachable by Tab, so that a screen reader reads what it shows.
  setFocusPolicy(Qt::StrongFocus);
  chart()->setAnimationOptions(QChart::NoAnimation);
  chart()->legend()->setAlignment(Qt::AlignBottom);
  Restyle();
}

QColor ChartView::Marked() const { return palette().color(QPalette::Highlight); }

QColor ChartView::Plain() const {
  QColor text = palette().color(QPalette::Text);
  text.setAlphaF(0.45f);
  return text;
}

void ChartView::Restyle() {
  const QPalette& p = palette();
  QChart* c = chart();
  c->setBackgroundBrush(p.color(QPalette::Base));
  c->setBackgroundPen(QPen(p.color(QPalette::Mid)));
  c->setTitleBrush(p.color(QPalette::Text));
  c->setFont(font());
  c->legend()->setLabelColor(p.color(QPalette::Text));
  c->legend()->setFont(font());
  for (QAbstractAxis* axis : c->axes()) {
    axis->setLabelsColor(p.color(QPalette::Text));
    axis->setLabelsFont(font());
    axis->setTitleBrush(p.color(QPalette::Text));
    axis->setTitleFont(font());
    axis->setLinePenColor(p.color(QPalette::Mid));
    axis->setGridLineColor(p.color(QPalette::Midlight));
  }
  // The first set of every series is the one that stands out.
  for (QAbstractSeries* series : c->series()) {
    const auto sets = static_cast<QAbstractBarSeries*>(series)->barSets();
    for (qsizetype i = 0; i < sets.size(); ++i) {
      const QColor colour = i == 0 ? Marked() : Plain();
      sets[i]->setColor(colour);
      sets[i]->setBorderColor(colour);
      sets[i]->setLabelColor(p.color(QPalette::Text));
    }
  }
  setBackgroundBrush(p.color(QPalette::Window));
}

void ChartView::Describe(const QString& text) {
  setAccessibleDescription(text);
  setToolTip(text);
}

void ChartView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) Restyle();
}

}  // namespace quillmar
