// A small input method for driving the input method path of a program under
// a virtual X server, where no real input method is installed. It works as
// the compose step of many real ones: '#' opens a preview (preedit), the
// keys typed then go into the preview, underlined, instead of the text; '#'
// again commits the preview, Escape drops it. When the program asks it to
// commit (as text fields do on a click or a change of focus), it commits the
// preview as it stands. Chosen with QT_IM_MODULE=quillmartest.

#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>

namespace {

class TestInputContext : public QPlatformInputContext {
 public:
  bool isValid() const override { return true; }

  bool filterEvent(const QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool press = event->type() == QEvent::KeyPress;
    if (key->text() == QLatin1String("#")) {
      if (press) {
        if (composing_) {
          commit();
        } else {
          composing_ = true;
          sendPreedit();
        }
      }
      return true;
    }
    if (!composing_) return false;
    if (key->key() == Qt::Key_Escape) {
      if (press) {
        preedit_.clear();
        composing_ = false;
        sendPreedit();
      }
      return true;
    }
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
      if (press) {
        preedit_ += key->text();
        sendPreedit();
      }
      return true;
    }
    return false;
  }

  void commit() override {
    if (!composing_) return;
    QInputMethodEvent event;
    event.setCommitString(preedit_);
    preedit_.clear();
    composing_ = false;
    send(event);
  }

  void reset() override {
    preedit_.clear();
    composing_ = false;
  }

 private:
  // The preview, underlined, with the cursor at its end.
  void sendPreedit() {
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    const auto length = static_cast<int>(preedit_.size());
    QInputMethodEvent event(preedit_, {{QInputMethodEvent::TextFormat, 0, length, underline},
                                       {QInputMethodEvent::Cursor, length, 1, QVariant()}});
    send(event);
  }

  static void send(QInputMethodEvent& event) {
    if (QObject* target = QGuiApplication::focusObject())
      QCoreApplication::sendEvent(target, &event);
  }

  bool composing_ = false;
  QString preedit_;
};

}  // namespace

class TestInputMethodPlugin : public QPlatformInputContextPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE "quillmar_im.json")

 public:
  QPlatformInputContext* create(const QString& key, const QStringList&) override {
    return key == QLatin1String("quillmartest") ? new TestInputContext : nullptr;
  }
};

#include "TestInputMethod.moc"
