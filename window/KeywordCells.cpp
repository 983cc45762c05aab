#include "KeywordCells.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace quillmar {

KeywordCells::KeywordCells(QWidget* parent) : QTableWidget(1, 0, parent) {
  setAccessibleName(QStringLiteral("Schlüsselwort"));
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QFont bold = font();
  bold.setFamily(QStringLiteral("Courier New"));
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.4);
  setFont(bold);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The keys and the mouse move the current cell while the table has the focus.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int, int column) {
    if (column >= 0) choose(static_cast<std::size_t>(column));
  });
}

const std::string& KeywordCells::Characters() {
  static const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return characters;
}

void KeywordCells::SetKeyword(const std::string& keyword) {
  keyword_ = keyword;
  const QSignalBlocker quiet(this);
  setColumnCount(static_cast<int>(keyword.size()));
  QStringList numbers;
  const int width = fontMetrics().horizontalAdvance(QStringLiteral("MMM"));
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    auto* item = new QTableWidgetItem(QString(QChar(keyword[i])));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(0, static_cast<int>(i), item);
    setColumnWidth(static_cast<int>(i), width);
    numbers << QString::number(i + 1);
  }
  setHorizontalHeaderLabels(numbers);
  setRowHeight(0, fontMetrics().height() * 2);
  setFixedHeight(horizontalHeader()->sizeHint().height() + rowHeight(0) + 2 * frameWidth() +
                 horizontalScrollBar()->sizeHint().height());
  position_ = 0;
  showChosen();
}

void KeywordCells::choose(std::size_t position) {
  if (position == position_ || position >= keyword_.size()) return;
  position_ = position;
  showChosen();
  emit PositionChosen(position);
}

void KeywordCells::showChosen() {
  const QSignalBlocker quiet(this);
  if (keyword_.empty()) return;
  const QModelIndex chosen = model()->index(0, static_cast<int>(position_));
  if (hasFocus()) {
    selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
  }
  scrollTo(chosen);
}

void KeywordCells::focusInEvent(QFocusEvent* event) {
  // The chosen cell becomes current before the view would make the first one so.
  showChosen();
  QTableWidget::focusInEvent(event);
}

void KeywordCells::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  showChosen();
}

void KeywordCells::SetCharacter(std::size_t position, std::uint8_t character) {
  if (position >= keyword_.size() ||
      Characters().find(static_cast<char>(character)) == std::string::npos)
    return;
  if (keyword_[position] == static_cast<char>(character)) return;
  keyword_[position] = static_cast<char>(character);
  item(0, static_cast<int>(position))->setText(QString(QChar(character)));
  emit CharacterChanged(position);
}

void KeywordCells::step(int by) {
  if (keyword_.empty()) return;
  const std::string& all = Characters();
  const auto at = static_cast<int>(all.find(keyword_[Position()]));
  const int count = static_cast<int>(all.size());
  SetCharacter(Position(), static_cast<std::uint8_t>(
                               all[static_cast<std::size_t>(((at + by) % count + count) % count)]));
}

void KeywordCells::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text().toUpper();
  if (text.size() == 1 && Characters().find(text[0].toLatin1()) != std::string::npos &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    SetCharacter(Position(), static_cast<std::uint8_t>(text[0].toLatin1()));
    return;
  }
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_Up) return step(1);
  if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Down) return step(-1);
  QTableWidget::keyPressEvent(event);
}

void KeywordCells::wheelEvent(QWheelEvent* event) {
  const QModelIndex under = indexAt(event->position().toPoint());
  if (!under.isValid() || event->angleDelta().y() == 0) return QTableWidget::wheelEvent(event);
  choose(static_cast<std::size_t>(under.column()));
  step(event->angleDelta().y() > 0 ? 1 : -1);
  event->accept();
}

}  // namespace quillmar
