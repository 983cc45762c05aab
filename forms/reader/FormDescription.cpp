#include "FormDescription.h"

#include <QFile>

#include "FormError.h"

namespace quillmar::forms {
namespace {

struct Token {
  enum class Kind { Word, Integer, String, Symbol, End };
  Kind kind = Kind::End;
  QString text;
  long long integer = 0;
  int line = 0;
};

QString describe(const Token& token) {
  if (token.kind == Token::Kind::End) return QStringLiteral("the end of the file");
  return QStringLiteral("'%1'").arg(token.text);
}

class Lexer {
 public:
  Lexer(QStringView text, const QString& fileName) : text_(text), fileName_(fileName) {}

  Token next() {
    skipBlanks();
    Token token;
    token.line = line_;
    if (pos_ >= text_.size()) return token;
    const QChar c = text_[pos_];
    if (c.isLetter() || c == u'_') {
      token.kind = Token::Kind::Word;
      while (pos_ < text_.size() &&
             (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_' || text_[pos_] == u'.')) {
        token.text += text_[pos_++];
      }
    } else if (c.isDigit() || c == u'-') {
      token.kind = Token::Kind::Integer;
      token.text += text_[pos_++];
      while (pos_ < text_.size() && text_[pos_].isLetterOrNumber()) token.text += text_[pos_++];
      bool ok = false;
      token.integer = token.text.toLongLong(&ok);
      if (!ok) fail(QStringLiteral("'%1' is not a whole number").arg(token.text));
    } else if (c == u'\'') {
      token.kind = Token::Kind::String;
      readString(token);
    } else {
      token.kind = Token::Kind::Symbol;
      token.text = c;
      ++pos_;
      if (!QStringLiteral("=:[](),").contains(c)) {
        fail(QStringLiteral("unexpected character '%1'").arg(token.text));
      }
    }
    return token;
  }

  [[noreturn]] void fail(const QString& message) const {
    throw FormError(fileName_, line_, message);
  }

 private:
  void skipBlanks() {
    while (pos_ < text_.size()) {
      if (text_[pos_] == u'\n') {
        ++line_;
        ++pos_;
      } else if (text_[pos_].isSpace()) {
        ++pos_;
      } else if (text_.mid(pos_, 2) == QStringLiteral("//")) {
        while (pos_ < text_.size() && text_[pos_] != u'\n') ++pos_;
      } else {
        return;
      }
    }
  }

  void readString(Token& token) {
    ++pos_;  // the opening quote
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == u'\n') fail(QStringLiteral("unterminated string"));
      if (text_[pos_] == u'\'') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') {
          token.text += u'\'';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return;
      }
      token.text += text_[pos_++];
    }
  }

  QStringView text_;
  const QString& fileName_;
  qsizetype pos_ = 0;
  int line_ = 1;
};

// Deeper nesting than any window needs; it keeps a hostile description from
// exhausting the stack.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  Parser(const QString& text, const QString& fileName)
      : lexer_(text, fileName), fileName_(fileName) {
    advance();
  }

  FormObject parseDocument() {
    FormObject root = parseObject(1);
    if (current_.kind != Token::Kind::End)
      failAt(current_, QStringLiteral("text after the last 'end'"));
    return root;
  }

 private:
  void advance() { current_ = lexer_.next(); }

  [[noreturn]] void failAt(const Token& token, const QString& message) const {
    throw FormError(fileName_, token.line, message);
  }

  [[noreturn]] void expected(const QString& what) const {
    failAt(current_, QStringLiteral("expected %1, found %2").arg(what, describe(current_)));
  }

  bool atWord(const QString& word) const {
    return current_.kind == Token::Kind::Word && current_.text == word;
  }

  bool atSymbol(QChar symbol) const {
    return current_.kind == Token::Kind::Symbol && current_.text == symbol;
  }

  void expectSymbol(QChar symbol) {
    if (!atSymbol(symbol)) expected(QStringLiteral("'%1'").arg(symbol));
    advance();
  }

  QString expectName(const QString& what) {
    if (current_.kind != Token::Kind::Word || current_.text.contains(u'.')) expected(what);
    QString name = current_.text;
    advance();
    return name;
  }

  FormObject parseObject(int depth) {
    if (!atWord(QStringLiteral("object"))) expected(QStringLiteral("'object'"));
    if (depth > kMaxDepth) {
      failAt(current_, QStringLiteral("objects nest deeper than %1 levels").arg(kMaxDepth));
    }
    FormObject object;
    object.line = current_.line;
    advance();
    object.name = expectName(QStringLiteral("a control name"));
    expectSymbol(u':');
    object.className = expectName(QStringLiteral("a class name"));
    for (;;) {
      if (atWord(QStringLiteral("end"))) {
        advance();
        return object;
      }
      if (atWord(QStringLiteral("object"))) {
        object.children.push_back(parseObject(depth + 1));
      } else if (current_.kind == Token::Kind::Word) {
        object.properties.push_back(parseProperty());
      } else {
        expected(QStringLiteral("a property, 'object' or 'end'"));
      }
    }
  }

  FormProperty parseProperty() {
    FormProperty property;
    property.line = current_.line;
    property.name = current_.text;
    advance();
    expectSymbol(u'=');
    property.value = parseValue();
    return property;
  }

  FormValue parseValue() {
    FormValue value;
    switch (current_.kind) {
      case Token::Kind::Integer:
        value.kind = FormValue::Kind::Integer;
        value.integer = current_.integer;
        advance();
        return value;
      case Token::Kind::String:
        value.kind = FormValue::Kind::String;
        value.text = current_.text;
        advance();
        return value;
      case Token::Kind::Word:
        value.kind = FormValue::Kind::Identifier;
        value.text = current_.text;
        advance();
        return value;
      default:
        break;
    }
    if (atSymbol(u'[')) {
      value.kind = FormValue::Kind::Set;
      advance();
      while (!atSymbol(u']')) {
        if (!value.items.isEmpty()) expectSymbol(u',');
        value.items.append(expectName(QStringLiteral("an identifier or ']'")));
      }
      advance();
      return value;
    }
    if (atSymbol(u'(')) {
      value.kind = FormValue::Kind::StringList;
      advance();
      while (!atSymbol(u')')) {
        if (current_.kind != Token::Kind::String) expected(QStringLiteral("a string or ')'"));
        value.items.append(current_.text);
        advance();
      }
      advance();
      return value;
    }
    expected(QStringLiteral("a value"));
  }

  Lexer lexer_;
  const QString& fileName_;
  Token current_;
};

}  // namespace

FormObject ParseFormDescription(const QString& text, const QString& fileName) {
  return Parser(text, fileName).parseDocument();
}

FormObject ReadFormDescription(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    throw FormError(fileName, 0, QStringLiteral("cannot be read: %1").arg(file.errorString()));
  }
  return ParseFormDescription(QString::fromUtf8(file.readAll()), fileName);
}

const FormValue* FindProperty(const FormObject& object, QStringView name) {
  for (const FormProperty& property : object.properties) {
    if (property.name == name) return &property.value;
  }
  return nullptr;
}

}  // namespace quillmar::forms
