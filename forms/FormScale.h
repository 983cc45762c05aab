#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

#include "ScaledStyle.h"

namespace quillmar::forms {

// A window built at its design size, laid out smaller in proportion where
// the screen is too small for it: places, sizes and fonts, and through the
// style the glyphs, indicators and the spacing of the controls' own
// layouts, all by one factor, always worked out from the design, so that
// scaling twice does not add up rounding.
class FormScale {
 public:
  // Takes the design from `form` as it stands now.
  explicit FormScale(QWidget& form);

  QSize DesignSize() const { return design_.front().geometry.size(); }
  double Factor() const { return factor_; }
  void Apply(double factor);

 private:
  struct Design {
    QPointer<QWidget> widget;
    QRect geometry;
    bool placed;  // placed by the description, not by a layout of its parent
    bool ownFont;
    QFont font;
  };

  QWidget& form_;
  std::vector<Design> design_;
  double factor_ = 1.0;
  QPointer<ScaledStyle> style_;  // the form's child, so that it outlives its controls
};

}  // namespace quillmar::forms
