#pragma once

// Texts in no language, of many kinds, from a random source: what the
// analysis must never be sure of a wrong keyword for.

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar::bench {

struct NonLanguageKind {
  const char* name;
  // A text of `size` codes; `prose` is real prose to take letters or words from.
  std::string (*make)(std::size_t size, std::string_view prose, std::mt19937_64& random);
};

namespace nonlanguage {

inline std::size_t Below(std::size_t n, std::mt19937_64& random) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

inline std::string FromCodes(std::string_view codes, std::size_t size, std::mt19937_64& random) {
  std::string text(size, ' ');
  for (char& c : text) c = codes[Below(codes.size(), random)];
  return text;
}

// Words of random letters, one space between them, of 1 to 10 letters.
inline std::string Words(std::size_t size, std::mt19937_64& random) {
  std::string text;
  while (text.size() < size) {
    if (!text.empty()) text += ' ';
    text += FromCodes("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1 + Below(10, random), random);
  }
  text.resize(size);
  return text;
}

// A piece of the prose, `size` codes from a random place in it.
inline std::string Piece(std::string_view prose, std::size_t size, std::mt19937_64& random) {
  std::string piece;
  while (piece.size() < size) {
    const std::size_t from = Below(prose.size(), random);
    piece.append(prose.substr(from, size - piece.size()));
  }
  return piece;
}

inline std::string Base64(std::size_t size, std::mt19937_64& random) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  while (text.size() < size) {
    text += FromCodes(kDigits, 76, random);
    text += '\n';
  }
  text.resize(size);
  return text;
}

inline std::string Hex(std::size_t size, std::mt19937_64& random) {
  std::string text;
  while (text.size() < size) {
    text += FromCodes("0123456789abcdef", 2, random);
    text += Below(16, random) == 0 ? '\n' : ' ';
  }
  text.resize(size);
  return text;
}

}  // namespace nonlanguage

inline const std::vector<NonLanguageKind>& NonLanguageKinds() {
  using namespace nonlanguage;
  static const std::vector<NonLanguageKind> kinds = {
      {"random capitals, one code in ten a space",
       [](std::size_t size, std::string_view, std::mt19937_64& random) {
         return FromCodes("ABCDEFGHIJKLMNOPQRSTUVWXYZ   ", size, random);
       }},
      {"random capital words", [](std::size_t size, std::string_view,
                                  std::mt19937_64& random) { return Words(size, random); }},
      {"random bytes",
       [](std::size_t size, std::string_view, std::mt19937_64& random) {
         std::string text(size, ' ');
         for (char& c : text) c = static_cast<char>(Below(256, random));
         return text;
       }},
      {"random small letters",
       [](std::size_t size, std::string_view, std::mt19937_64& random) {
         return FromCodes("abcdefghijklmnopqrstuvwxyz", size, random);
       }},
      {"random digits, spaces and line breaks",
       [](std::size_t size, std::string_view, std::mt19937_64& random) {
         return FromCodes("01234567890123456789 \n", size, random);
       }},
      {"a random pattern of 2 to 40 printable codes, repeated",
       [](std::size_t size, std::string_view, std::mt19937_64& random) {
         std::string pattern(2 + Below(39, random), ' ');
         for (char& c : pattern) c = static_cast<char>(32 + Below(95, random));
         std::string text;
         while (text.size() < size) text += pattern;
         text.resize(size);
         return text;
       }},
      {"prose, its codes shuffled",
       [](std::size_t size, std::string_view prose, std::mt19937_64& random) {
         std::string text = Piece(prose, size, random);
         std::shuffle(text.begin(), text.end(), random);
         return text;
       }},
      {"prose, its letters shuffled among themselves",
       [](std::size_t size, std::string_view prose, std::mt19937_64& random) {
         std::string text = Piece(prose, size, random);
         std::vector<std::size_t> at;
         for (std::size_t i = 0; i < text.size(); ++i) {
           const char c = text[i];
           if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) at.push_back(i);
         }
         for (std::size_t i = at.size(); i > 1; --i)
           std::swap(text[at[i - 1]], text[at[Below(i, random)]]);
         return text;
       }},
      {"prose, its words shuffled",
       [](std::size_t size, std::string_view prose, std::mt19937_64& random) {
         const std::string text = Piece(prose, 2 * size, random);
         std::vector<std::string> words(1);
         for (const char c : text) {
           if (c == ' ' || c == '\n') {
             if (!words.back().empty()) words.emplace_back();
           } else {
             words.back() += c;
           }
         }
         std::shuffle(words.begin(), words.end(), random);
         std::string shuffled;
         for (const std::string& word : words) {
           if (word.empty()) continue;
           shuffled += word;
           shuffled += ' ';
         }
         shuffled.resize(size, ' ');
         return shuffled;
       }},
      {"base64", [](std::size_t size, std::string_view,
                    std::mt19937_64& random) { return Base64(size, random); }},
      {"hexadecimal bytes", [](std::size_t size, std::string_view,
                               std::mt19937_64& random) { return Hex(size, random); }},
      {"mixed: pieces of the kinds above",
       [](std::size_t size, std::string_view prose, std::mt19937_64& random) {
         std::string text;
         while (text.size() < size) {
           const auto& others = NonLanguageKinds();
           const std::size_t part = std::min(size - text.size(), 20 + Below(200, random));
           text += others[Below(others.size() - 1, random)].make(part, prose, random);
         }
         return text;
       }},
  };
  return kinds;
}

}  // namespace quillmar::bench
