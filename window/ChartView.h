#pragma once

// A bar chart of the analysis window, drawn by Qt Charts in the window's
// palette, light or dark, and read out by a screen reader as text. Where the
// window is laid out smaller than its design (its font smaller than the
// application's), the chart is laid out at the application's font and
// shown smaller as a whole, so that its labels, paddings and bars keep the
// proportions of its design.

#include <QChartView>
#include <QColor>

namespace quillmar {

class ChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ChartView(const QString& accessibleName, QWidget* parent = nullptr);

  // Tall enough for the plot to hold the title of its upright axis whole,
  // with the room the chart takes around its plot as it stands.
  QSize minimumSizeHint() const override;

 protected:
  // Colours for the bars that stand out and for those that do not.
  QColor Marked() const;
  QColor Plain() const;
  // Gives the chart the palette's colours after its series were made.
  void Restyle();
  // Says in words what the chart shows, for a screen reader.
  void Describe(const QString& text);

  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // How much smaller than at the application's font the chart is shown.
  double shrink() const;
  void layOutChart();

  QSize least_;  // the least size last told to the layout
};

}  // namespace quillmar
