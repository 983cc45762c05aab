#pragma once

#include <QProxyStyle>

namespace quillmar::forms {

// The application's style with its sizes made smaller by one factor: the
// indicators of radio buttons, the glyphs of buttons, the margins and
// spacing of layouts, the room buttons, fields and lists add around their
// text, so that a control laid out smaller keeps its look. A group's frame
// and the room inside it are those of its design, made smaller, as the
// controls placed in it are: the style would keep its frame's distance from
// the top, which does not shrink with the caption, and the frame would run
// through them.
class ScaledStyle : public QProxyStyle {
 public:
  explicit ScaledStyle(double factor);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  double factor_;
};

}  // namespace quillmar::forms
