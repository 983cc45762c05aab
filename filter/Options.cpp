#include "Options.h"

#include <getopt.h>

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "Messages.h"
#include "Quoting.h"

namespace quillmar::filter {
namespace {

// What each option sets; options without a short form take numbers past
// the characters. Those from kKeywordOnly to kLanguage go with --analyse
// alone.
enum Id : int {
  kEncipher = 'e',
  kDecipher = 'd',
  kKeyword = 'k',
  kHelp = 'h',
  kKeywordFile = 256,
  kText,
  kVersion,
  kAnalyse,
  kKeywordOnly,
  kOutput,
  kMaxLength,
  kLanguage,
  kKeywordChars,
};

struct OptionEntry {
  const char* name;
  int hasArgument;  // no_argument or required_argument
  Id id;
};

// The options, group by group: the mode, the keyword, the text, the
// analysis, and the program's own.
// clang-format off
constexpr OptionEntry kOptions[] = {
    {"encipher", no_argument, kEncipher},    {"decipher", no_argument, kDecipher},
    {"keyword", required_argument, kKeyword}, {"keyword-file", required_argument, kKeywordFile},
    {"text", no_argument, kText},
    {"analyse", no_argument, kAnalyse},      {"keyword-only", no_argument, kKeywordOnly},
    {"output", required_argument, kOutput},  {"max-length", required_argument, kMaxLength},
    {"language", required_argument, kLanguage}, {"keyword-chars", required_argument, kKeywordChars},
    {"help", no_argument, kHelp},            {"version", no_argument, kVersion},
};
// clang-format on

// The long name of an option, as messages give it.
std::string nameOf(int id) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.id == id) return std::string("--") + entry.name;
  }
  return {};
}

std::vector<option> longOptions() {
  std::vector<option> table;
  for (const OptionEntry& entry : kOptions)
    table.push_back({entry.name, entry.hasArgument, nullptr, entry.id});
  table.push_back({nullptr, 0, nullptr, 0});
  return table;
}

std::string shortOptions() {
  // ':' first: a missing value is told apart from an unknown option.
  std::string letters = ":";
  for (const OptionEntry& entry : kOptions) {
    if (entry.id >= 256) continue;
    letters += static_cast<char>(entry.id);
    if (entry.hasArgument == required_argument) letters += ':';
  }
  return letters;
}

// The long option getopt_long stopped at, as the user wrote it without its
// value, or nothing where it stopped at a short one. It always moves past a
// long option, which is then argv[optind - 1]; a short one inside a bundle
// leaves optind where it was (`before`).
std::optional<std::string> longOptionWritten(char* argv[], int before) {
  if (optind == before || optind < 1) return std::nullopt;
  const std::string_view written = argv[optind - 1];
  if (!written.starts_with("--") || written.size() == 2) return std::nullopt;
  return std::string(written.substr(0, written.find('=')));
}

// What getopt_long's callers say of an option it refused: the missing value
// of `missingValue`, else an argument where it takes none, an abbreviation
// of several options, or an option unknown.
[[noreturn]] void refuseOption(char* argv[], int before, bool missingValue) {
  const std::optional<std::string> written = longOptionWritten(argv, before);
  if (!written) {
    const std::string letter = Quoted(std::string("-") + static_cast<char>(optopt));
    if (missingValue) FailUsage(Formatted(Translated("%s needs a value"), {letter}));
    FailUsage(Formatted(Translated("unknown option %s"), {letter}));
  }
  // The option found, for a missing value or an argument it does not take,
  // is named in full, however it was abbreviated.
  if (missingValue) FailUsage(Formatted(Translated("%s needs a value"), {nameOf(optopt)}));
  if (optopt != 0) {
    FailUsage(Formatted(Translated("option '%s' doesn't allow an argument"), {nameOf(optopt)}));
  }
  std::string possibilities;
  for (const OptionEntry& entry : kOptions) {
    const std::string name = std::string("--") + entry.name;
    if (!name.starts_with(*written)) continue;
    if (!possibilities.empty()) possibilities += ' ';
    possibilities += "'" + name + "'";
  }
  // Nothing the option is short for: a name of the user's own, quoted.
  if (possibilities.empty()) {
    FailUsage(Formatted(Translated("unknown option %s"), {Quoted(*written)}));
  }
  FailUsage(Formatted(Translated("option '%s' is ambiguous; possibilities: %s"),
                      {*written, possibilities}));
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

// A value the option does not take: status 2, naming the value.
[[noreturn]] void refuseValue(const char* translated, const char* value) {
  FailUsage(Formatted(translated, {Quoted(value)}));
}

// Any whole number from 1 on, in decimal digits alone; one too large to
// hold asks for no limit, as the analysis caps the length anyway.
std::size_t maxLength(const char* value) {
  const std::string_view text(value);
  const bool digits =
      !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits || text.find_first_not_of('0') == std::string_view::npos) {
    refuseValue(Translated("--max-length takes a whole number from 1 on, not %s"), value);
  }
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  return error == std::errc::result_out_of_range ? std::numeric_limits<std::size_t>::max() : length;
}

analysis::Language language(const char* value) {
  const std::string_view name(value);
  if (name == "de") return analysis::Language::German;
  if (name == "en") return analysis::Language::English;
  refuseValue(Translated("--language takes de or en, not %s"), value);
}

analysis::KeywordChars keywordChars(const char* value) {
  const std::string_view name(value);
  if (name == "letters-digits") return analysis::KeywordChars::LettersDigits;
  if (name == "any") return analysis::KeywordChars::Any;
  refuseValue(Translated("--keyword-chars takes letters-digits or any, not %s"), value);
}

// Options of the one request that the other cannot use.
void refuseStrangers(const Options& options, bool modeGiven, int firstAnalysisOption) {
  if (options.request == Options::Request::Analyse) {
    if (modeGiven || options.keyword || options.keywordFile) {
      FailUsage(Translated("--analyse takes no -e, -d or keyword"));
    }
    if (options.keywordOnly && options.output) {
      FailUsage(Translated("--keyword-only and --output exclude each other"));
    }
  } else if (firstAnalysisOption != 0) {
    FailUsage(Formatted(Translated("%s needs --analyse"), {nameOf(firstAnalysisOption)}));
  }
}

}  // namespace

Options ParseOptions(int argc, char* argv[]) {
  Options options;
  std::optional<CipherMode> mode;
  int firstAnalysisOption = 0;  // the first one seen, for the message
  const std::vector<option> table = longOptions();
  const std::string letters = shortOptions();
  opterr = 0;  // its messages are ours to give, on one line
  for (;;) {
    const int before = optind;
    const int id = getopt_long(argc, argv, letters.c_str(), table.data(), nullptr);
    if (id == -1) break;
    if (id >= kKeywordOnly && id <= kLanguage && firstAnalysisOption == 0) {
      firstAnalysisOption = id;
    }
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
      case kAnalyse:
        options.request = Options::Request::Analyse;
        break;
      case kKeywordOnly:
        options.keywordOnly = true;
        break;
      case kOutput:
        if (*optarg == '\0') FailUsage(Formatted(Translated("%s needs a value"), {"--output"}));
        options.output = optarg;
        break;
      case kMaxLength:
        options.analysis.maxLength = maxLength(optarg);
        break;
      case kLanguage:
        options.analysis.language = language(optarg);
        break;
      case kKeywordChars:
        options.analysis.keywordChars = keywordChars(optarg);
        break;
      case kHelp:
        options.request = Options::Request::Help;
        return options;
      case kVersion:
        options.request = Options::Request::Version;
        return options;
      case ':':
        refuseOption(argv, before, true);
      default:
        refuseOption(argv, before, false);
    }
  }
  refuseStrangers(options, mode.has_value(), firstAnalysisOption);
  if (options.request == Options::Request::Run) {
    if (!mode) FailUsage(Translated("say -e to encipher or -d to decipher"));
    if (!options.keyword && !options.keywordFile) {
      FailUsage(Translated("say -k KEYWORD or --keyword-file FILE"));
    }
  }
  for (int i = optind; i < argc; ++i) options.files.emplace_back(argv[i]);
  if (options.files.empty()) options.files.emplace_back("-");
  return options;
}

std::string HelpText() {
  std::string help = Translated(
      "Usage: quillmar-cipher -e|-d -k KEYWORD [--text] [FILE...]\n"
      "       quillmar-cipher -e|-d --keyword-file FILE [--text] [FILE...]\n"
      "       quillmar-cipher --analyse [OPTION...] [--text] [FILE...]\n"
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
      "      --keyword-chars=letters-digits|any\n"
      "                          the keyword's characters: letters and digits, small\n"
      "                          letters taken as capitals, as the window's keyword\n"
      "                          field takes them, and any other refused (default);\n"
      "                          or any of the 256 codes, each as it is. With\n"
      "                          --analyse, the keyword characters tried: capitals\n"
      "                          and digits, or any code\n"
      "      --text              read and write UTF-8 text, mapped as the window maps\n"
      "                          pasted text: Windows-1252 with CR LF line breaks, '?'\n"
      "                          for a character the code page cannot hold and for each\n"
      "                          byte of an ill-formed sequence, an opening byte-order\n"
      "                          mark dropped, and codes without a character of their\n"
      "                          own written as the window's stand-ins; without it,\n"
      "                          bytes in and bytes out\n"
      "  -h, --help              this text\n"
      "      --version           the version\n");
  help += Translated(
      "\n"
      "Finding the keyword of a ciphertext:\n"
      "      --analyse           find the keyword of the ciphertext in the FILEs and\n"
      "                          show the likeliest keyword lengths, each with the\n"
      "                          keyword found for it, and the plaintext's first lines.\n"
      "                          The plaintext is shown as it most probably was\n"
      "                          written, small letters as capitals (the cipher takes\n"
      "                          them so). Deciphering (-d) with the keyword found\n"
      "                          gives every code below 'A' back 26 higher (a space\n"
      "                          as ':') and every code above 'Z' 26 lower, and the\n"
      "                          analysis shows them as written; where two plaintext\n"
      "                          codes encipher alike (a capital and the code 26\n"
      "                          above it), it shows the likelier beside its\n"
      "                          neighbours\n"
      "      --keyword-only      print the keyword alone on one line, for scripts\n"
      "      --output=FILE       write the whole plaintext to FILE (- for standard\n"
      "                          output); not with --keyword-only, and FILE may not\n"
      "                          be one of the inputs\n"
      "      --max-length=N      try keywords of up to N characters (default: a\n"
      "                          quarter of the text's length, at most 1000)\n"
      "      --language=de|en    the plaintext's language (default de)\n"
      "These options go with --analyse alone, and it takes no -e, -d or keyword.\n");
  help += Translated(
      "\n"
      "A FILE of - is standard input. Each FILE is opened when its turn comes. The\n"
      "exit status is 0 when the whole result was written, 1 on any error (a file\n"
      "that cannot be read, an input that is the output, a write that fails), 2 on\n"
      "wrong usage; an error gives one line on standard error. With --analyse the\n"
      "status is 0 when a keyword stands out, and 1 also when the analysis is not\n"
      "sure of it (the line says why, and what the text would need).\n");
  return help;
}

}  // namespace quillmar::filter
