#include "ControlClasses.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QWidget>
#include <stdexcept>

#include "PropertyValues.h"
#include "SimpleControls.h"
#include "SingleByteText.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TMemo.h"
#include "TRadioGroup.h"
#include "TabOrder.h"

namespace quillmar::forms {
namespace {

constexpr int kMaxCoordinate = 32767;

// Fonts by their Windows names, each followed by a metric-compatible free
// font that stands in where the original is not installed, and by a font that
// has the pictures of the control codes, which a memo shows in their place.
QStringList familiesFor(const QString& name) {
  static const std::map<QString, QStringList> standIns = {
      {QStringLiteral("Courier New"),
       {QStringLiteral("Liberation Mono"), QStringLiteral("FreeMono")}},
      {QStringLiteral("Times New Roman"),
       {QStringLiteral("Liberation Serif"), QStringLiteral("FreeSerif")}},
      {QStringLiteral("MS Sans Serif"),
       {QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")}},
  };
  const auto standIn = standIns.find(name);
  return QStringList{name} + (standIn == standIns.end() ? QStringList{} : standIn->second);
}

template <typename Widget>
Widget& as(QWidget& widget) {
  return static_cast<Widget&>(widget);
}

void changeFont(QWidget& widget, const std::function<void(QFont&)>& change) {
  QFont font = widget.font();
  change(font);
  widget.setFont(font);
}

Properties fontProperties() {
  return {
      {"Font.Name",
       [](QWidget& w, const FormValue& v, const QDir&) {
         const QString name = ToText(v);
         if (name.isEmpty()) ThrowExpected(QStringLiteral("a font name"), v);
         changeFont(w, [&](QFont& f) { f.setFamilies(familiesFor(name)); });
       }},
      {"Font.Height",
       [](QWidget& w, const FormValue& v, const QDir&) {
         // The height of the characters in pixels, without the line's leading.
         const int pixels = ToInteger(v, 1, 1000);
         changeFont(w, [&](QFont& f) { f.setPixelSize(pixels); });
       }},
      {"Font.Style",
       [](QWidget& w, const FormValue& v, const QDir&) {
         const QStringList style =
             ToSet(v, {QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                       QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")});
         changeFont(w, [&](QFont& f) {
           f.setBold(style.contains(QStringLiteral("fsBold")));
           f.setItalic(style.contains(QStringLiteral("fsItalic")));
           f.setUnderline(style.contains(QStringLiteral("fsUnderline")));
           f.setStrikeOut(style.contains(QStringLiteral("fsStrikeOut")));
         });
       }},
      {"Font.Color",
       [](QWidget& w, const FormValue& v, const QDir&) { SetTextColour(w, ToColor(v)); }},
  };
}

// What a class calls its width and height, and the least they may be; a
// window's size names its client area.
struct Extent {
  QString width;
  QString height;
  int least;
};

// Place and size.
Properties boundsProperties(const Extent& extent) {
  const QString& widthName = extent.width;
  const QString& heightName = extent.height;
  const int minSize = extent.least;
  Properties properties = fontProperties();
  properties.insert(properties.end(),
                    {
                        {"Left",
                         [](QWidget& w, const FormValue& v, const QDir&) {
                           w.move(ToInteger(v, -kMaxCoordinate, kMaxCoordinate), w.y());
                         }},
                        {"Top",
                         [](QWidget& w, const FormValue& v, const QDir&) {
                           w.move(w.x(), ToInteger(v, -kMaxCoordinate, kMaxCoordinate));
                         }},
                        {widthName,
                         [minSize](QWidget& w, const FormValue& v, const QDir&) {
                           w.resize(ToInteger(v, minSize, kMaxCoordinate), w.height());
                         }},
                        {heightName,
                         [minSize](QWidget& w, const FormValue& v, const QDir&) {
                           w.resize(w.width(), ToInteger(v, minSize, kMaxCoordinate));
                         }},
                    });
  return properties;
}

Properties controlProperties() {
  Properties properties = boundsProperties({QStringLiteral("Width"), QStringLiteral("Height"), 0});
  properties.insert(properties.end(),
                    {
                        {"Enabled", [](QWidget& w, const FormValue& v,
                                       const QDir&) { w.setEnabled(ToBoolean(v)); }},
                        {"TabOrder", [](QWidget& w, const FormValue& v,
                                        const QDir&) { SetTabOrder(w, ToInteger(v, 0, 32767)); }},
                    });
  return properties;
}

template <typename Widget>
PropertySetter captionOf(void (Widget::*setCaption)(const QString&)) {
  return [setCaption](QWidget& w, const FormValue& v, const QDir&) {
    (as<Widget>(w).*setCaption)(ToText(v));
  };
}

template <typename Widget>
ControlClass controlClass(Properties own = {}, QStringList events = {},
                          std::vector<std::pair<QString, ReferenceSetter>> references = {}) {
  Properties properties = controlProperties();
  properties.insert(properties.end(), own.begin(), own.end());
  return {[](QWidget* parent) { return new Widget(parent); }, std::move(properties),
          std::move(events), std::move(references)};
}

const std::map<QString, ControlClass>& controlClasses() {
  static const std::map<QString, ControlClass> classes = {
      {"TPanel", controlClass<TPanel>()},
      {"TGroupBox", controlClass<TGroupBox>({{"Caption", captionOf(&TGroupBox::SetCaption)}})},
      {"TStaticText", controlClass<TStaticText>({{"Caption", captionOf(&QLabel::setText)}}, {},
                                                {{"FocusControl",
                                                  [](QWidget& w, QWidget& control) {
                                                    as<TStaticText>(w).setBuddy(&control);
                                                  }}})},
      {"TMemo", controlClass<memo::TMemo>({}, {"OnChange()"})},
      {"TEdit", controlClass<TEdit>({{"Text",
                                      [](QWidget& w, const FormValue& v, const QDir&) {
                                        as<TEdit>(w).SetText(codepage::toSingleByte(ToText(v)));
                                      }}},
                                    {"OnChange()", "OnKeyPress(std::uint8_t&)"})},
      {"TRadioGroup",
       controlClass<TRadioGroup>({
           {"Caption", captionOf(&TRadioGroup::SetCaption)},
           {"Items.Strings", [](QWidget& w, const FormValue& v,
                                const QDir&) { as<TRadioGroup>(w).SetItems(ToStringList(v)); }},
           {"ItemIndex",
            [](QWidget& w, const FormValue& v, const QDir&) {
              auto& group = as<TRadioGroup>(w);
              group.SetItemIndex(ToInteger(v, -1, group.ItemCount() - 1));
            }},
       })},
      {"TBitBtn", controlClass<TBitBtn>(
                      {
                          {"Caption", captionOf(&TBitBtn::SetCaption)},
                          {"Kind",
                           [](QWidget& w, const FormValue& v, const QDir&) {
                             as<TBitBtn>(w).SetKind(
                                 ToChoice<TBitBtnKind>(v, {{"bkCustom", TBitBtnKind::bkCustom},
                                                           {"bkOK", TBitBtnKind::bkOK},
                                                           {"bkClose", TBitBtnKind::bkClose},
                                                           {"bkRetry", TBitBtnKind::bkRetry},
                                                           {"bkNo", TBitBtnKind::bkNo}}));
                           }},
                      },
                      {"OnClick()"})},
  };
  return classes;
}

}  // namespace

int ControlClass::PropertyIndex(const QString& name) const {
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (properties[i].first == name) return static_cast<int>(i);
  }
  return -1;
}

QString ControlClass::EventSignature(const QString& name) const {
  for (const QString& event : events) {
    if (event.section(u'(', 0, 0) == name) return event;
  }
  return {};
}

const ReferenceSetter* ControlClass::Reference(const QString& name) const {
  for (const auto& [referenceName, setter] : references) {
    if (referenceName == name) return &setter;
  }
  return nullptr;
}

const ControlClass* FindControlClass(const QString& className) {
  const auto& classes = controlClasses();
  const auto found = classes.find(className);
  return found == classes.end() ? nullptr : &found->second;
}

const ControlClass& FormClass() {
  static const ControlClass form = [] {
    Properties properties =
        boundsProperties({QStringLiteral("ClientWidth"), QStringLiteral("ClientHeight"), 1});
    properties.insert(
        properties.end(),
        {
            {"Caption", captionOf(&QWidget::setWindowTitle)},
            {"Color", [](QWidget& w, const FormValue& v,
                         const QDir&) { SetBackgroundColour(w, ToColor(v)); }},
            {"Icon",
             [](QWidget& w, const FormValue& v, const QDir& descriptionDir) {
               // One picture, or a list of the same picture in several sizes.
               const QStringList files =
                   v.kind == FormValue::Kind::StringList ? ToStringList(v) : QStringList{ToText(v)};
               QIcon icon;
               for (const QString& file : files) {
                 const QString path = descriptionDir.filePath(file);
                 if (!QFileInfo::exists(path) || QIcon(path).availableSizes().isEmpty()) {
                   ThrowExpected(QStringLiteral("picture files beside the description"), v);
                 }
                 icon.addFile(path);
               }
               w.setWindowIcon(icon);
             }},
        });
    return ControlClass{nullptr, std::move(properties), {}, {}};
  }();
  return form;
}

}  // namespace quillmar::forms
