#pragma once

// A bar chart of the analysis window, drawn by Qt Charts in the window's
// palette, light or dark, and read out by a screen reader as text.

#include <QChartView>
#include <QColor>

namespace quillmar {

class ChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ChartView(const QString& accessibleName, QWidget* parent = nullptr);

 protected:
  // Colours for the bars that stand out and for those that do not.
  QColor Marked() const;
  QColor Plain() const;
  // Gives the chart the palette's colours after its series were made.
  void Restyle();
  // Says in words what the chart shows, for a screen reader.
  void Describe(const QString& text);

  void changeEvent(QEvent* event) override;
};

}  // namespace quillmar
