#include "DesignColours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "Colours.h"

namespace quillmar::forms {
namespace {

constexpr double kLegible = 4.5;

// A dark palette draws light text on dark ground.
bool isDark(const QColor& background) {
  return ui::ContrastRatio(background, Qt::black) < ui::ContrastRatio(background, Qt::white);
}

QColor resolved(const DesignColour& colour) {
  if (colour.system == QPalette::NoRole) return colour.fixed;
  return QApplication::palette().color(colour.system);
}

class ColourKeeper;

// Lays every widget's designed colours on its palette again whenever the
// application's palette changes. (Qt tells the application of the change,
// but not a widget whose palette is set.)
class PaletteWatch : public QObject {
 public:
  static PaletteWatch& instance() {
    static auto* watch = new PaletteWatch;
    return *watch;
  }

  std::vector<ColourKeeper*> keepers;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PaletteWatch() : QObject(qApp) { qApp->installEventFilter(this); }
};

// Holds a widget's designed colours.
class ColourKeeper : public QObject {
 public:
  explicit ColourKeeper(QWidget& widget) : QObject(&widget), widget_(widget) {
    setObjectName(kName);
    PaletteWatch::instance().keepers.push_back(this);
  }
  ~ColourKeeper() override {
    auto& keepers = PaletteWatch::instance().keepers;
    keepers.erase(std::remove(keepers.begin(), keepers.end(), this), keepers.end());
  }

  static ColourKeeper* find(const QWidget& widget) {
    return static_cast<ColourKeeper*>(
        widget.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
  }

  static ColourKeeper& of(QWidget& widget) {
    ColourKeeper* keeper = find(widget);
    return keeper ? *keeper : *new ColourKeeper(widget);
  }

  std::optional<DesignColour> text;
  std::optional<DesignColour> background;

  void apply() {
    QPalette palette = QApplication::palette(&widget_);
    if (background) {
      palette.setColor(QPalette::Window, resolved(*background));
      widget_.setAutoFillBackground(true);
    }
    if (text) {
      const QColor ground = textBackground(palette);
      QColor colour = resolved(*text);
      if (text->system == QPalette::NoRole && isDark(ground)) colour = Legible(colour, ground);
      for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
          palette.setColor(group, role, colour);
      }
    }
    widget_.setPalette(palette);
  }

 private:
  // What the text is drawn on: the ground a control paints of its own (a
  // text field's), or the window's.
  QColor textBackground(const QPalette& palette) const {
    if (widget_.backgroundRole() != QPalette::Window)
      return palette.color(widget_.backgroundRole());
    QWidget* window = widget_.window();
    if (window != &widget_) {
      if (const ColourKeeper* keeper = find(*window); keeper && keeper->background) {
        return resolved(*keeper->background);
      }
    }
    return background ? resolved(*background) : palette.color(QPalette::Window);
  }

  static constexpr const char* kName = "quillmar-design-colours";
  QWidget& widget_;
};

bool PaletteWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
    for (ColourKeeper* keeper : keepers) keeper->apply();
  }
  return false;
}

}  // namespace

QColor Legible(const QColor& designed, const QColor& background) {
  if (ui::ContrastRatio(designed, background) >= kLegible) return designed;
  const QColor toward = isDark(background) ? QColor(Qt::white) : QColor(Qt::black);
  // The least step toward it that reaches the contrast in the 8-bit colour
  // the screen shows.
  const auto step = [&](double amount) { return QColor(ui::Mix(designed, toward, amount).rgb()); };
  double low = 0;
  double high = 1;
  while (high - low > 1.0 / 1024) {
    const double middle = (low + high) / 2;
    (ui::ContrastRatio(step(middle), background) >= kLegible ? high : low) = middle;
  }
  return step(high);
}

void SetTextColour(QWidget& widget, const DesignColour& colour) {
  ColourKeeper& keeper = ColourKeeper::of(widget);
  keeper.text = colour;
  keeper.apply();
}

void SetBackgroundColour(QWidget& widget, const DesignColour& colour) {
  ColourKeeper& keeper = ColourKeeper::of(widget);
  keeper.background = colour;
  keeper.apply();
}

}  // namespace quillmar::forms
