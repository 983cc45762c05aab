// quillmar-cipher: Quillmar's cipher as a filter for scripts and files.
// Reads the files named (or standard input), applies the keyword as the
// window does, and writes the result to standard output; the keyword runs
// on from one file to the next as across one text. With --analyse it finds
// the keyword of a ciphertext instead.
#include <csignal>
#include <cstdlib>
#include <new>

#include "Analyse.h"
#include "Input.h"
#include "KeywordSource.h"
#include "Messages.h"
#include "Options.h"
#include "Output.h"
#include "Quoting.h"
#include "Utf8Text.h"
#include "VectorPath.h"
#include "cipher.h"

namespace quillmar::filter {
namespace {

int say(const std::string& text) {
  Output output;
  output.Write(text);
  output.Close();
  return 0;
}

// The inputs in turn; the keyword runs on across them.
void transform(const Options& options, KeywordRun& run, Output& output) {
  codepage::CodesToUtf8 encode;
  std::string text;
  // With --text a result may be longer than what was read.
  ReadCodes(options.files, options.text, &output, options.text,
            [&](std::span<char> codes, bool last) {
              run.Apply(std::string_view(codes.data(), codes.size()), codes.data());
              if (!options.text) {
                output.Write(std::string_view(codes.data(), codes.size()));
                return;
              }
              text.clear();
              encode.Map(std::string_view(codes.data(), codes.size()), last, text);
              output.Write(text);
            });
}

// Every run refuses a QUILLMAR_SIMD it cannot follow, --help and --analyse
// among them, in the user's language, rather than only the runs that come
// to the cipher; the value quoted as a file name would be, so that a line
// break or control code in it cannot forge or garble the line.
void refuseUnknownVectorPath() {
  const auto choice =
      simd::Choose(std::getenv("QUILLMAR_SIMD"), simd::PathsHere(), Translated, Quoted);
  if (const auto* reason = std::get_if<std::string>(&choice)) Fail(2, *reason);
}

int filter(int argc, char* argv[]) {
  refuseUnknownVectorPath();
  const Options options = ParseOptions(argc, argv);
  if (options.request == Options::Request::Help) return say(HelpText());
  if (options.request == Options::Request::Version) {
    return say(std::string("quillmar-cipher ") + QUILLMAR_VERSION + "\n");
  }
  if (options.request == Options::Request::Analyse) return Analyse(options);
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
