// quillmar-cipher: Quillmar's cipher as a filter for scripts and files.
// Reads the files named (or standard input), applies the keyword as the
// window does, and writes the result to standard output; the keyword runs
// on from one file to the next as across one text.
#include <csignal>
#include <memory>
#include <new>

#include "Input.h"
#include "Keyword.h"
#include "Messages.h"
#include "Options.h"
#include "Output.h"
#include "Utf8Text.h"
#include "cipher.h"

namespace quillmar::filter {
namespace {

// Read and written a piece at a time, so that any size takes the same memory.
constexpr std::size_t kPiece = 1u << 20;

int say(const std::string& text) {
  Output output;
  output.Write(text);
  output.Close();
  return 0;
}

// Each input in turn, opened as it is reached; the keyword runs on across
// them. In text mode a character or a CR LF may be split between pieces
// and between files.
void transform(const Options& options, KeywordRun& run, Output& output) {
  const auto buffer = std::make_unique<char[]>(kPiece);
  codepage::Utf8ToCodes decode;
  codepage::CodesToUtf8 encode;
  std::string codes;
  std::string text;
  for (std::size_t f = 0; f < options.files.size(); ++f) {
    Input input(options.files[f], &output, options.text);
    for (;;) {
      const std::size_t got = input.Read(buffer.get(), kPiece);
      if (!options.text) {
        if (got == 0) break;
        run.Apply(std::string_view(buffer.get(), got), buffer.get());
        output.Write(std::string_view(buffer.get(), got));
        continue;
      }
      const bool last = got == 0 && f + 1 == options.files.size();
      codes.clear();
      decode.Map(std::string_view(buffer.get(), got), last, codes);
      run.Apply(codes, codes.data());
      text.clear();
      encode.Map(codes, last, text);
      output.Write(text);
      if (got == 0) break;
    }
  }
}

int filter(int argc, char* argv[]) {
  const Options options = ParseOptions(argc, argv);
  if (options.request == Options::Request::Help) return say(HelpText());
  if (options.request == Options::Request::Version) {
    return say(std::string("quillmar-cipher ") + QUILLMAR_VERSION + "\n");
  }
  const std::string keyword = ReadKeyword(options);
  if (keyword.empty()) Fail(2, Translated("the keyword is empty"));
  KeywordRun run(keyword, options.mode);
  Output output;
  transform(options, run, output);
  output.Close();
  return 0;
}

}  // namespace
}  // namespace quillmar::filter

int main(int argc, char* argv[]) {
  using namespace quillmar::filter;
  HoldClosedStandardDescriptors();
  SetUpMessages();
  // A closed pipe is a write error like any other, reported on one line:
  // the same whether or not the caller left SIGPIPE ignored.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return filter(argc, argv);
  } catch (const std::bad_alloc&) {
    Fail(1, Translated("not enough memory"));
  }
}
