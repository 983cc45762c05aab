#include "ChartView.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QFontMetricsF>
#include <QLegend>
#include <algorithm>

#include "Scaling.h"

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
  // What the chart needs shows once it has laid itself out.
  connect(chart(), &QChart::plotAreaChanged, this, [this] {
    if (const QSize least = minimumSizeHint(); least != least_) {
      least_ = least;
      updateGeometry();
    }
  });
}

QSize ChartView::minimumSizeHint() const {
  const QSize least = QChartView::minimumSizeHint();
  const QChart* c = chart();
  const QRectF plot = c->plotArea();
  if (plot.isEmpty()) return least;
  qreal title = 0;
  for (const QAbstractAxis* axis : c->axes(Qt::Vertical)) {
    const QFontMetricsF metrics(axis->titleFont());
    title = std::max(title, metrics.horizontalAdvance(axis->titleText()) + 2 * metrics.height());
  }
  const qreal around = c->size().height() - plot.height();
  return {least.width(), std::max(least.height(), qCeil((around + title) * shrink()))};
}

QColor ChartView::Marked() const { return palette().color(QPalette::Highlight); }

QColor ChartView::Plain() const {
  QColor text = palette().color(QPalette::Text);
  text.setAlphaF(0.45f);
  return text;
}

double ChartView::shrink() const {
  const auto size = [](const QFont& f) {
    return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize();
  };
  const double designed = size(QApplication::font(this));
  return designed > 0 ? std::min(1.0, size(font()) / designed) : 1.0;
}

void ChartView::Restyle() {
  const QPalette& p = palette();
  QChart* c = chart();
  // The font the chart is laid out in, before it is shown smaller.
  const QFont drawn = forms::Scaled(font(), 1 / shrink());
  c->setBackgroundBrush(p.color(QPalette::Base));
  c->setBackgroundPen(QPen(p.color(QPalette::Mid)));
  c->setTitleBrush(p.color(QPalette::Text));
  c->setFont(drawn);
  c->setTitleFont(drawn);
  c->legend()->setLabelColor(p.color(QPalette::Text));
  c->legend()->setFont(drawn);
  for (QAbstractAxis* axis : c->axes()) {
    axis->setLabelsColor(p.color(QPalette::Text));
    axis->setLabelsFont(drawn);
    axis->setTitleBrush(p.color(QPalette::Text));
    axis->setTitleFont(drawn);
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
  if (event->type() == QEvent::FontChange) layOutChart();
}

void ChartView::resizeEvent(QResizeEvent* event) {
  // Past Qt's chart view, which lays the chart out at the view's size and
  // holds the view at least as large as the chart's least size.
  QGraphicsView::resizeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
  layOutChart();
}

void ChartView::layOutChart() {
  const double by = shrink();
  setTransform(QTransform::fromScale(by, by));
  chart()->resize(QSizeF(size()) / by);
  setSceneRect(chart()->geometry());
}

}  // namespace quillmar
