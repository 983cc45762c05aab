#include "Options.h"

#include <getopt.h>

#include "Messages.h"
#include "Quoting.h"

namespace quillmar::filter {
namespace {

// What each option sets; options without a short form take numbers past
// the characters.
enum Id : int {
  kEncipher = 'e',
  kDecipher = 'd',
  kKeyword = 'k',
  kHelp = 'h',
  kKeywordFile = 256,
  kText,
  kVersion,
};

struct Spec {
  const char* name;
  int hasArgument;  // no_argument or required_argument
  Id id;
};

// The options, one group a line: the mode, the keyword, the text, and the
// program's own.
constexpr Spec kOptions[] = {
    {"encipher", no_argument, kEncipher},    {"decipher", no_argument, kDecipher},
    {"keyword", required_argument, kKeyword}, {"keyword-file", required_argument, kKeywordFile},
    {"text", no_argument, kText},
    {"help", no_argument, kHelp},            {"version", no_argument, kVersion},
};

std::vector<option> longOptions() {
  std::vector<option> table;
  for (const Spec& spec : kOptions) table.push_back({spec.name, spec.hasArgument, nullptr, spec.id});
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

std::string shortOptions() {
  // ':' first: a missing value is told apart from an unknown option.
  std::string letters = ":";
  for (const Spec& spec : kOptions) {
    if (spec.id >= 256) continue;
    letters += static_cast<char>(spec.id);
    if (spec.hasArgument == required_argument) letters += ':';
  }
  return letters;
}

// The option getopt_long stopped at, as the user wrote it: a long one is
// the last argument it took, a short one a letter of it.
std::string offending(char* argv[], bool missingValue) {
  const std::string last = optind > 0 ? argv[optind - 1] : "";
  const bool isLong = last.starts_with("--") && (missingValue || optopt == 0);
  if (isLong) return Quoted(last.substr(0, last.find('=')));
  return Quoted(std::string("-") + static_cast<char>(optopt));
}

void setMode(Options& options, std::optional<CipherMode>& mode, CipherMode wanted) {
  if (mode && *mode != wanted) FailUsage(Translated("-e and -d exclude each other"));
  mode = wanted;
  options.mode = wanted;
}

void setKeyword(std::optional<std::string>& slot, const Options& options, const char* value) {
  if (options.keyword || options.keywordFile) FailUsage(Translated("one keyword only"));
  slot = value;
}

}  // namespace

Options ParseOptions(int argc, char* argv[]) {
  Options options;
  std::optional<CipherMode> mode;
  const std::vector<option> table = longOptions();
  const std::string letters = shortOptions();
  opterr = 0;  // its messages are ours to give, on one line
  for (;;) {
    const int id = getopt_long(argc, argv, letters.c_str(), table.data(), nullptr);
    if (id == -1) break;
    switch (id) {
      case kEncipher:
        setMode(options, mode, CipherMode::Encipher);
        break;
      case kDecipher:
        setMode(options, mode, CipherMode::Decipher);
        break;
      case kKeyword:
        setKeyword(options.keyword, options, optarg);
        break;
      case kKeywordFile:
        setKeyword(options.keywordFile, options, optarg);
        break;
      case kText:
        options.text = true;
        break;
      case kHelp:
        options.request = Options::Request::Help;
        return options;
      case kVersion:
        options.request = Options::Request::Version;
        return options;
      case ':':
        FailUsage(Formatted(Translated("%s needs a value"), {offending(argv, true)}));
      default:
        FailUsage(Formatted(Translated("unknown option %s"), {offending(argv, false)}));
    }
  }
  if (!mode) FailUsage(Translated("say -e to encipher or -d to decipher"));
  if (!options.keyword && !options.keywordFile) {
    FailUsage(Translated("say -k KEYWORD or --keyword-file FILE"));
  }
  for (int i = optind; i < argc; ++i) options.files.emplace_back(argv[i]);
  if (options.files.empty()) options.files.emplace_back("-");
  return options;
}

const char* HelpText() {
  return Translated(
      "Usage: quillmar-cipher -e|-d -k KEYWORD [--text] [FILE...]\n"
      "       quillmar-cipher -e|-d --keyword-file FILE [--text] [FILE...]\n"
      "\n"
      "Enciphers (-e) or deciphers (-d) the FILEs, or standard input, under a keyword\n"
      "with Quillmar's repeating-key shift cipher, and writes the result to standard\n"
      "output. The keyword runs on from one file to the next as across one text.\n"
      "\n"
      "  -e, --encipher          encipher (Chiffrieren)\n"
      "  -d, --decipher          decipher (Dechiffrieren)\n"
      "  -k, --keyword=KEYWORD   the keyword\n"
      "      --keyword-file=FILE the keyword is the file's content, without a final\n"
      "                          line break\n"
      "      --text              read and write UTF-8 text, mapped as the window maps\n"
      "                          pasted text: Windows-1252 with CR LF line breaks, '?'\n"
      "                          for a character the code page cannot hold and for each\n"
      "                          byte of an ill-formed sequence, an opening byte-order\n"
      "                          mark dropped, and codes without a character of their\n"
      "                          own written as the window's stand-ins; without it,\n"
      "                          bytes in and bytes out\n"
      "  -h, --help              this text\n"
      "      --version           the version\n"
      "\n"
      "A FILE of - is standard input. Each FILE is opened when its turn comes. The\n"
      "exit status is 0 when the whole result was written, 1 on any error (a file\n"
      "that cannot be read, an input that is the output, a write that fails), 2 on\n"
      "wrong usage; an error gives one line on standard error.\n");
}

}  // namespace quillmar::filter
