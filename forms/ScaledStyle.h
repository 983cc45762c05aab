#pragma once

#include <QProxyStyle>

namespace quillmar::forms {

// The application's style with its sizes made smaller by one factor: the
// indicators of radio buttons, the glyphs of buttons, the margins and
// spacing of layouts, so that a control laid out smaller keeps its look.
class ScaledStyle : public QProxyStyle {
 public:
  explicit ScaledStyle(double factor);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  double factor_;
};

}  // namespace quillmar::forms
