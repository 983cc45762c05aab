#include <QApplication>
#include <QTest>
#include <cstdint>

#include "FormError.h"
#include "FormReader.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TRadioGroup.h"

using quillmar::forms::FormError;
using quillmar::forms::ReadFormText;

// A window with two fields and three handlers, to build descriptions into.
class TTestForm : public quillmar::forms::TForm {
  Q_OBJECT
  Q_PROPERTY(quillmar::forms::TBitBtn* Button1 MEMBER Button1)
  Q_PROPERTY(quillmar::forms::TEdit* Edit1 MEMBER Edit1)

 public:
  quillmar::forms::TBitBtn* Button1 = nullptr;
  quillmar::forms::TEdit* Edit1 = nullptr;
  int clicks = 0;

 public slots:
  void Button1Click() { ++clicks; }
  void Edit1KeyPress(std::uint8_t& Key) {
    if (Key == 'x') Key = 0;
  }
  // Like the main window's, it reaches another control through its field.
  void Edit1Change() { Button1->setEnabled(true); }
};

namespace {

const QString kFile = QStringLiteral("test.dfm");

// A sound description; the broken ones below each change one thing of it.
const QString kSound = QStringLiteral(
    "object Form1: TTestForm\n"         // 1
    "  object Edit1: TEdit\n"           // 2
    "    Left = 10\n"                   // 3
    "    OnKeyPress = Edit1KeyPress\n"  // 4
    "  end\n"                           // 5
    "  object Button1: TBitBtn\n"       // 6
    "    Kind = bkOK\n"                 // 7
    "    OnClick = Button1Click\n"      // 8
    "  end\n"                           // 9
    "end\n");                           // 10

}  // namespace

class FormReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void soundDescriptionBindsFieldsAndHandlers() {
    TTestForm form;
    ReadFormText(form, kSound, kFile);
    QVERIFY(form.Edit1);
    QCOMPARE(form.Edit1->x(), 10);
    QVERIFY(form.Button1);
    form.Button1->click();
    QCOMPARE(form.clicks, 1);
    QTest::keyClicks(form.Edit1, "axb");
    QCOMPARE(form.Edit1->text(), QStringLiteral("ab"));
  }

  void tabOrderComesFromTheDescription() {
    TTestForm form;
    ReadFormText(form,
                 QStringLiteral("object Form1: TTestForm\n"
                                "  object Edit1: TEdit\n    TabOrder = 2\n  end\n"
                                "  object Edit2: TEdit\n    TabOrder = 0\n  end\n"
                                "  object Button1: TBitBtn\n    TabOrder = 3\n  end\n"
                                "  object Box: TGroupBox\n    TabOrder = 1\n"
                                "    object Edit3: TEdit\n      TabOrder = 1\n    end\n"
                                "    object Edit4: TEdit\n      TabOrder = 0\n    end\n"
                                "  end\n"
                                "end\n"),
                 kFile);
    QStringList order;
    for (const QWidget* stop : form.TabStops()) order.append(stop->objectName());
    QCOMPARE(order, (QStringList{"Edit2", "Edit4", "Edit3", "Edit1", "Button1"}));
  }

  void brokenDescriptionsAreRefused_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("error");
    const auto row = [](const char* name, const char* from, const char* to, const char* error) {
      QTest::newRow(name) << from << to << error;
    };
    row("unknown class", "Button1: TBitBtn", "Button1: TButon",
        "test.dfm:6: Button1: unknown class 'TButon'");
    row("unknown property", "Left = 10", "Lefft = 10",
        "test.dfm:3: Edit1.Lefft: TEdit has no property 'Lefft'");
    row("property of another class", "Kind = bkOK", "Caption = 'x'\n    Items.Strings = ('a')",
        "test.dfm:8: Button1.Items.Strings: TBitBtn has no property 'Items.Strings'");
    row("string for a number", "Left = 10", "Left = 'ten'",
        "test.dfm:3: Edit1.Left: expected a whole number from -32767 to 32767, found 'ten'");
    row("number out of range", "Left = 10", "Width = -5",
        "test.dfm:3: Edit1.Width: expected a whole number from 0 to 32767, found -5");
    row("unknown kind", "bkOK", "bkMaybe",
        "test.dfm:7: Button1.Kind: expected bkCustom, bkOK, bkClose, bkRetry, bkNo, found bkMaybe");
    row("unknown font style", "Left = 10", "Font.Style = [fsBold, fsHeavy]",
        "test.dfm:3: Edit1.Font.Style: expected a set of fsBold, fsItalic, fsUnderline, "
        "fsStrikeOut, found [fsBold, fsHeavy]");
    row("unknown colour", "Left = 10", "Font.Color = clPink",
        "test.dfm:3: Edit1.Font.Color: expected clBlack");
    row("duplicate name", "Button1: TBitBtn", "Edit1: TBitBtn",
        "test.dfm:6: Edit1: the name is taken already, on line 2");
    row("property set twice", "Left = 10", "Left = 10\n    Left = 11",
        "test.dfm:4: Edit1.Left: set already on line 3");
    row("unknown handler", "= Button1Click", "= Button1Clik",
        "test.dfm:8: Button1.OnClick: TTestForm has no handler 'Button1Clik'");
    row("handler of other parameters", "= Button1Click", "= Edit1KeyPress",
        "test.dfm:8: Button1.OnClick: TTestForm::Edit1KeyPress does not take the parameters of "
        "OnClick()");
    row("handler as a string", "= Button1Click", "= 'Button1Click'",
        "test.dfm:8: Button1.OnClick: expected the name of a handler");
    row("event the class lacks", "OnKeyPress", "OnClick",
        "test.dfm:4: Edit1.OnClick: TEdit has no property 'OnClick'");
    row("handler with fewer parameters", "= Edit1KeyPress", "= Button1Click",
        "test.dfm:4: Edit1.OnKeyPress: TTestForm::Button1Click does not take the parameters of "
        "OnKeyPress(std::uint8_t&)");
    row("a Qt signal that is no event", "OnKeyPress = Edit1KeyPress", "destroyed = Button1Click",
        "test.dfm:4: Edit1.destroyed: TEdit has no property 'destroyed'");
    row("a signal of the line edit", "OnKeyPress = Edit1KeyPress", "returnPressed = Button1Click",
        "test.dfm:4: Edit1.returnPressed: TEdit has no property 'returnPressed'");
    row("wrong window class", "TTestForm", "TForm1",
        "test.dfm:1: Form1: the description is of class 'TForm1', the window is a TTestForm");
    row("field of another class", "Edit1: TEdit\n    Left = 10\n    OnKeyPress = Edit1KeyPress",
        "Edit1: TMemo", "test.dfm:2: Edit1: TTestForm::Edit1 cannot hold a TMemo");
    row("field without a control", "Edit1: TEdit", "Edit2: TEdit",
        "test.dfm:1: Form1: no control 'Edit1' for the field TTestForm::Edit1");
    row("missing '='", "Left = 10", "Left 10", "test.dfm:3: expected '=', found '10'");
    row("unterminated string", "Left = 10", "Caption = 'x", "test.dfm:3: unterminated string");
    row("missing end", "  end\nend\n", "  end\n",
        "test.dfm:10: expected a property, 'object' or 'end', found the end of the file");
    row("text after the end", "end\nend\n", "end\nend\nend\n",
        "test.dfm:11: text after the last 'end'");
    row("stray character", "Left = 10", "Left = 10;", "test.dfm:3: unexpected character ';'");
    row("icon that is not there", "Left = 10",
        "Left = 10\n  end\n  object X: TPanel\n  end\n  Icon = 'none.png'\n  object Y: TPanel",
        "test.dfm:7: Form1.Icon: expected picture files beside the description, found 'none.png'");
  }

  void brokenDescriptionsAreRefused() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, error);
    QVERIFY(kSound.contains(from));
    QString broken = kSound;
    broken.replace(broken.indexOf(from), from.size(), to);
    TTestForm form;
    try {
      ReadFormText(form, broken, kFile);
      QFAIL("the description was read");
    } catch (const FormError& e) {
      QVERIFY2(QString::fromUtf8(e.what()).startsWith(error), e.what());
    }
    // Never half a window, nor a field left pointing at a control that is gone.
    QVERIFY(form.findChildren<QWidget*>().isEmpty());
    QVERIFY(!form.Edit1);
    QVERIFY(!form.Button1);
  }

  void nestingDeeperThanAnyWindowIsRefused() {
    QString description = QStringLiteral("object Form1: TTestForm\n");
    for (int depth = 1; depth <= 10000; ++depth)
      description += QStringLiteral("object Panel%1: TPanel\n").arg(depth);
    for (int depth = 0; depth <= 10000; ++depth) description += QStringLiteral("end\n");
    TTestForm form;
    try {
      ReadFormText(form, description, kFile);
      QFAIL("the description was read");
    } catch (const FormError& e) {
      QCOMPARE(QString::fromUtf8(e.what()),
               QStringLiteral("test.dfm:65: objects nest deeper than 64 levels"));
    }
  }

  void theOrderOfTheLinesDoesNotMatter() {
    // The text is set before the handler it raises could reach Button1, and
    // the index before the items it picks from.
    TTestForm form;
    ReadFormText(form,
                 QStringLiteral("object Form1: TTestForm\n"
                                "  object Edit1: TEdit\n"
                                "    OnChange = Edit1Change\n"
                                "    Text = 'ABC'\n"
                                "  end\n"
                                "  object Button1: TBitBtn\n"
                                "    Enabled = False\n"
                                "  end\n"
                                "  object RadioGroup1: TRadioGroup\n"
                                "    ItemIndex = 1\n"
                                "    Items.Strings = ('a' 'b')\n"
                                "  end\n"
                                "end\n"),
                 kFile);
    QCOMPARE(form.Edit1->Text(), "ABC");
    QVERIFY(!form.Button1->isEnabled());  // no handler ran while the window was built
    QCOMPARE(form.findChild<quillmar::forms::TRadioGroup*>("RadioGroup1")->ItemIndex(), 1);
    QTest::keyClicks(form.Edit1, "D");  // now bound
    QVERIFY(form.Button1->isEnabled());
  }

  void radioGroupIndexMustNameAnItem() {
    TTestForm form;
    const QString description = QStringLiteral(
        "object Form1: TTestForm\n  object Edit1: TEdit\n  end\n  object Button1: TBitBtn\n  end\n"
        "  object RadioGroup1: TRadioGroup\n    Items.Strings = (\n      'a'\n      'b')\n"
        "    ItemIndex = 2\n  end\nend\n");
    QVERIFY_THROWS_EXCEPTION(FormError, ReadFormText(form, description, kFile));
  }

  void unreadableFileIsAnError() {
    TTestForm form;
    try {
      quillmar::forms::ReadForm(form, QStringLiteral("/nonexistent/Unit1.dfm"));
      QFAIL("read");
    } catch (const FormError& e) {
      QVERIFY2(QString::fromUtf8(e.what()).startsWith(
                   QStringLiteral("/nonexistent/Unit1.dfm:0: cannot be read")),
               e.what());
    }
  }
};

QTEST_MAIN(FormReaderTest)
#include "form_reader_test.moc"
