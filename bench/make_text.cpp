// Writes a text of the given size for timing the window, the same on every
// run:
//   make_text prose BYTES    words, spaces and line breaks, as letters are written
//   make_text letters BYTES  letters only, no space or line break, as cipher
//                            exercises are written
//   make_text breaks BYTES   line breaks (CR LF) only: the most lines a text
//                            of its size can have
//   make_text short BYTES    lines of one letter each ("a" CR LF)
//   make_text spaces BYTES   spaces only: one line that never wraps
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

int main(int argc, char* argv[]) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "prose" && kind != "letters" && kind != "breaks" && kind != "short" &&
      kind != "spaces") {
    std::fprintf(stderr, "usage: make_text prose|letters|breaks|short|spaces BYTES\n");
    return 2;
  }
  const bool prose = kind == "prose";
  const std::size_t size = std::strtoull(argv[2], nullptr, 10);
  static const char* const words[] = {
      "der",    "die",        "und",       "Quillmar", "chiffriert", "Texte",   "unter",
      "einem",  "Schluessel", "Wort",      "Brief",    "an",         "alle",    "Schueler",
      "Klasse", "Lehrer",     "Geheimnis", "morgen",   "frueh",      "treffen", "wir",
      "uns",    "am",         "alten",     "Brunnen",  "Vigenere",   "kennt",   "jeder"};
  std::mt19937 random(20261216);
  std::string text;
  if (kind == "spaces") text.assign(size, ' ');
  text.reserve(size + 16);
  std::size_t lineLength = 0;
  while (text.size() < size) {
    if (kind == "breaks" || kind == "short") {
      text += kind == "breaks" ? "\r\n" : "a\r\n";
      continue;
    }
    if (!prose) {
      const char base = random() % 2 ? 'a' : 'A';
      text += static_cast<char>(base + random() % 26);
      continue;
    }
    const char* word = words[random() % (sizeof words / sizeof *words)];
    text += word;
    lineLength += std::strlen(word);
    if (lineLength > 60) {
      text += '\n';
      lineLength = 0;
    } else {
      text += ' ';
      ++lineLength;
    }
  }
  text.resize(size);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
