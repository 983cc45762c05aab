// quillmar-cipher: Quillmar's cipher as a filter for scripts and files.
// Reads the files named (or standard input), applies the keyword as the
// window does, and writes the result to standard output; the keyword runs
// on from one file to the next as across one text.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Analyse.h"
#include "Utf8Text.h"
#include "cipher.h"

namespace {

constexpr const char* kName = "quillmar-cipher";
// Read and written a piece at a time, so that any size takes the same memory.
constexpr std::size_t kPiece = 1u << 20;

const char* const kUsage =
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
    "  -k, --keyword KEYWORD   the keyword\n"
    "      --keyword-file FILE the keyword is the file's content, without a final\n"
    "                          line break\n"
    "      --text              read and write UTF-8 text, mapped as the window maps\n"
    "                          it: Windows-1252 with CR LF line breaks, '?' for a\n"
    "                          character the code page cannot hold, and codes without\n"
    "                          a character of their own written as the window's\n"
    "                          stand-ins; without it, bytes in and bytes out\n"
    "  -h, --help              this text\n"
    "      --version           the version\n"
    "\n"
    "A FILE of - is standard input. The exit status is 0 when the whole result was\n"
    "written, 1 on any error, 2 on wrong usage.\n";

// One line on standard error and the exit status of a failure.
[[noreturn]] void fail(int status, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kName, message.c_str());
  std::exit(status);
}

[[noreturn]] void usage(const std::string& message) {
  fail(2, message + " (quillmar-cipher --help tells how to call it)");
}

struct Options {
  bool modeGiven = false;
  quillmar::CipherMode mode = quillmar::CipherMode::Encipher;
  bool keywordGiven = false;
  std::string keyword;
  std::string keywordFile;
  bool text = false;
  std::vector<std::string> files;
  bool analyse = false;
  bool analyseOptionGiven = false;
  quillmar::AnalyseOptions analysis;
};

Options parse(int argc, char* argv[]) {
  Options options;
  bool filesOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(argument + " needs a value");
      return argv[++i];
    };
    if (filesOnly || argument == "-" || argument.empty() || argument[0] != '-') {
      options.files.push_back(argument);
    } else if (argument == "--") {
      filesOnly = true;
    } else if (argument == "-e" || argument == "--encipher" || argument == "-d" ||
               argument == "--decipher") {
      const bool encipher = argument == "-e" || argument == "--encipher";
      const auto mode = encipher ? quillmar::CipherMode::Encipher : quillmar::CipherMode::Decipher;
      if (options.modeGiven && options.mode != mode) usage("-e and -d exclude each other");
      options.modeGiven = true;
      options.mode = mode;
    } else if (argument == "-k" || argument == "--keyword") {
      if (options.keywordGiven) usage("one keyword only");
      options.keywordGiven = true;
      options.keyword = value();
    } else if (argument == "--keyword-file") {
      if (options.keywordGiven) usage("one keyword only");
      options.keywordGiven = true;
      options.keywordFile = value();
    } else if (argument == "--text") {
      options.text = true;
    } else if (argument == "--analyse") {
      options.analyse = true;
    } else if (argument == "--keyword-only") {
      options.analyseOptionGiven = options.analysis.keywordOnly = true;
    } else if (quillmar::IsAnalyseOption(argument)) {
      options.analyseOptionGiven = true;
      if (const auto problem = quillmar::SetAnalyseOption(options.analysis, argument, value())) {
        usage(*problem);
      }
    } else if (argument == "-h" || argument == "--help") {
      std::fputs(kUsage, stdout);
      std::fputs(quillmar::kAnalyseUsage, stdout);
      std::exit(0);
    } else if (argument == "--version") {
      std::printf("%s %s\n", kName, QUILLMAR_VERSION);
      std::exit(0);
    } else {
      usage("unknown option " + argument);
    }
  }
  if (options.files.empty()) options.files.emplace_back("-");
  if (options.analyse) {
    if (options.modeGiven || options.keywordGiven) usage("--analyse takes no -e, -d or keyword");
    return options;
  }
  if (options.analyseOptionGiven) usage("the analysis' options need --analyse");
  if (!options.modeGiven) usage("say -e to encipher or -d to decipher");
  if (!options.keywordGiven) usage("say -k KEYWORD or --keyword-file FILE");
  return options;
}

// An open input: standard input or a file, opened before anything is written,
// so that a file that cannot be read leaves no output behind.
struct Input {
  std::string name;
  int fd = -1;
};

Input open(const std::string& name) {
  if (name == "-") return {"standard input", STDIN_FILENO};
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail(1, name + ": " + std::strerror(errno));
  return {name, fd};
}

// Reads up to `size` bytes; 0 at the end.
std::size_t readPiece(const Input& input, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(input.fd, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) fail(1, input.name + ": " + std::strerror(errno));
  }
}

void writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(STDOUT_FILENO, data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(1, std::string("cannot write the result: ") + std::strerror(errno));
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

std::string readKeywordFile(const std::string& name) {
  const Input input = open(name);
  std::string content;
  std::string piece(64u << 10, '\0');
  while (const std::size_t got = readPiece(input, piece.data(), piece.size())) {
    content.append(piece, 0, got);
  }
  if (input.fd != STDIN_FILENO) ::close(input.fd);
  // A keyword file as an editor saves it: one line.
  if (content.ends_with("\r\n")) {
    content.resize(content.size() - 2);
  } else if (content.ends_with('\n')) {
    content.pop_back();
  }
  return content;
}

}  // namespace

int filter(int argc, char* argv[]);

int main(int argc, char* argv[]) {
  try {
    return filter(argc, argv);
  } catch (const std::bad_alloc&) {
    fail(1, "not enough memory");
  }
}

int filter(int argc, char* argv[]) {
  // A closed pipe is a write error like any other, reported as one.
  std::signal(SIGPIPE, SIG_IGN);
  const Options options = parse(argc, argv);
  if (options.analyse) return quillmar::AnalyseFiles(options.analysis, options.text, options.files);
  std::string keyword =
      options.keywordFile.empty() ? options.keyword : readKeywordFile(options.keywordFile);
  if (options.text) {
    // The keyword as the window holds a pasted one.
    std::string codes;
    quillmar::codepage::Utf8ToCodes().Map(keyword, true, codes);
    keyword = std::move(codes);
  }
  if (keyword.empty()) fail(2, "the keyword is empty");

  std::vector<Input> inputs;
  for (const std::string& name : options.files) inputs.push_back(open(name));

  quillmar::KeywordRun run(keyword, options.mode);
  const auto buffer = std::make_unique<char[]>(kPiece);
  quillmar::codepage::Utf8ToCodes decode;
  quillmar::codepage::CodesToUtf8 encode;
  std::string codes;
  std::string text;
  for (std::size_t f = 0; f < inputs.size(); ++f) {
    const Input& input = inputs[f];
    for (;;) {
      const std::size_t got = readPiece(input, buffer.get(), kPiece);
      const bool last = got == 0 && f + 1 == inputs.size();
      if (!options.text) {
        if (got == 0) break;
        run.Apply(std::string_view(buffer.get(), got), buffer.get());
        writeAll(buffer.get(), got);
        continue;
      }
      codes.clear();
      decode.Map(std::string_view(buffer.get(), got), last, codes);
      run.Apply(codes, codes.data());
      text.clear();
      encode.Map(codes, last, text);
      writeAll(text.data(), text.size());
      if (got == 0) break;
    }
    if (input.fd != STDIN_FILENO) ::close(input.fd);
  }
  // Where the result goes to a file, its last pieces may fail only now.
  if (::close(STDOUT_FILENO) != 0 && errno != EINTR) {
    fail(1, std::string("cannot write the result: ") + std::strerror(errno));
  }
  return 0;
}
