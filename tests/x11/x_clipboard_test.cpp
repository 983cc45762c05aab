// The program's own serving and reading of X's CLIPBOARD and PRIMARY, with
// xclip and a bare xcb reader as the other programs.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "XClipboard.h"
#include "XcbAtom.h"

namespace {

using quillmar::ui::SelectionBytes;
using quillmar::ui::SelectionPieces;
using quillmar::ui::XClipboard;
using quillmar::ui::XSelection;

// Fixed bytes, handed out in pieces of the size asked for.
class FixedBytes : public SelectionBytes {
 public:
  explicit FixedBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t LeastSize() const override { return bytes_.size(); }
  std::size_t MostSize() const override { return bytes_.size(); }
  std::unique_ptr<SelectionPieces> Read() const override {
    class Pieces : public SelectionPieces {
     public:
      explicit Pieces(std::string_view left) : left_(left) {}
      bool Next(std::size_t about, std::string& bytes) override {
        if (done_) return false;
        bytes.append(left_.substr(0, about));
        left_.remove_prefix(std::min(about, left_.size()));
        done_ = left_.empty();
        return true;
      }

     private:
      std::string_view left_;
      bool done_ = false;
    };
    return std::make_unique<Pieces>(bytes_);
  }

 private:
  std::string bytes_;
};

class Collected : public quillmar::ui::SelectionReceiver {
 public:
  void Expect(std::size_t leastSize) override { expected = leastSize; }
  void Take(std::string_view bytes, bool last) override {
    EXPECT_FALSE(ended) << "a piece after the last";
    text.append(bytes);
    ended = last;
  }
  std::string text;
  std::size_t expected = 0;
  bool ended = false;
};

std::string textOf(std::size_t size) {
  std::mt19937 random(static_cast<unsigned>(size));
  std::string text(size, ' ');
  // UTF-8 of several lengths, so that pieces also split characters.
  const std::string alphabet = "abc xyz\nÄÖü€ 😀";
  for (std::size_t i = 0; i < size; ++i) text[i] = alphabet[random() % alphabet.size()];
  return text;
}

// What a command writes, and whether it ended well.
std::pair<std::string, bool> output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[1 << 16];
  while (const std::size_t got = std::fread(buffer, 1, sizeof(buffer), pipe))
    out.append(buffer, got);
  return {out, pclose(pipe) == 0};
}

// Sizes around one piece of a transfer in increments, and far beyond the
// largest request, which only increments can carry.
const std::size_t kSizes[] = {0, 1, 100'000, (1 << 20) - 1, 1 << 20, (1 << 20) + 1, 20'000'000};

TEST(XClipboard, OtherProgramsReadWhatItOffers) {
  XClipboard* clipboard = XClipboard::Instance();
  ASSERT_NE(clipboard, nullptr);
  for (const XSelection selection : {XSelection::Clipboard, XSelection::Primary}) {
    const char* name = selection == XSelection::Clipboard ? "clipboard" : "primary";
    for (const std::size_t size : kSizes) {
      SCOPED_TRACE(testing::Message() << name << ", " << size << " bytes");
      const std::string text = textOf(size);
      ASSERT_TRUE(clipboard->Offer(selection, std::make_shared<FixedBytes>(text)));
      const auto [read, ok] = output(std::string("xclip -o -selection ") + name);
      EXPECT_TRUE(ok);
      EXPECT_EQ(read.size(), text.size());
      EXPECT_TRUE(read == text);
    }
  }
}

TEST(XClipboard, OffersItsFormsAndRefusesOthers) {
  XClipboard* clipboard = XClipboard::Instance();
  ASSERT_TRUE(clipboard->Offer(XSelection::Clipboard, std::make_shared<FixedBytes>("Text")));
  const auto [targets, listed] = output("xclip -o -selection clipboard -t TARGETS");
  EXPECT_TRUE(listed);
  for (const char* target :
       {"UTF8_STRING", "text/plain;charset=utf-8", "STRING", "TARGETS", "TIMESTAMP"})
    EXPECT_NE(targets.find(target), std::string::npos) << target;
  const auto [image, given] = output("xclip -o -selection clipboard -t image/png 2>/dev/null");
  EXPECT_FALSE(given);
  EXPECT_EQ(image, "");
  EXPECT_EQ(output("xclip -o -selection clipboard -t TEXT").first, "Text");
  // Latin-1 for programs older than UTF-8, as Qt's clipboard gives it.
  ASSERT_TRUE(clipboard->Offer(XSelection::Clipboard, std::make_shared<FixedBytes>("Größe 5 € ½")));
  EXPECT_EQ(output("xclip -o -selection clipboard -t STRING").first,
            "Gr\xF6\xDF"
            "e 5 ? \xBD");
}

TEST(XClipboard, ReadsWhatAnotherProgramOffers) {
  XClipboard* clipboard = XClipboard::Instance();
  for (const std::size_t size : kSizes) {
    SCOPED_TRACE(testing::Message() << size << " bytes");
    const std::string text = textOf(size) + "end";
    const std::string file = testing::TempDir() + "/offered.txt";
    std::ofstream(file, std::ios::binary) << text;
    ASSERT_EQ(std::system(("xclip -selection clipboard -i " + file).c_str()), 0);
    // xclip serves from a process of its own, which takes the selection
    // after the command has returned.
    Collected collected;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    XClipboard::Outcome outcome = XClipboard::Outcome::NotUtf8;
    while (std::chrono::steady_clock::now() < until) {
      collected = {};
      outcome = clipboard->Read(XSelection::Clipboard, collected);
      if (outcome != XClipboard::Outcome::NotUtf8 && collected.text == text) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(outcome, XClipboard::Outcome::Read);
    EXPECT_TRUE(collected.ended);
    EXPECT_EQ(collected.text.size(), text.size());
    EXPECT_TRUE(collected.text == text);
    EXPECT_EQ(clipboard->Offered(XSelection::Clipboard), nullptr);
  }
}

TEST(XClipboard, LetsGoOfItsTextWhenAnotherProgramTakesTheSelection) {
  XClipboard* clipboard = XClipboard::Instance();
  auto bytes = std::make_shared<FixedBytes>("ours");
  const std::weak_ptr<FixedBytes> held = bytes;
  ASSERT_TRUE(clipboard->Offer(XSelection::Primary, std::move(bytes)));
  EXPECT_NE(clipboard->Offered(XSelection::Primary), nullptr);
  ASSERT_EQ(std::system("echo theirs | xclip -selection primary -i"), 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!held.expired() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(clipboard->Offered(XSelection::Primary), nullptr);
}

// A reader that takes the first piece of a long text and goes away leaves
// the next reader served in full.
TEST(XClipboard, AReaderGoneMidwayStopsNothing) {
  XClipboard* clipboard = XClipboard::Instance();
  const std::string text = textOf(20'000'000);
  ASSERT_TRUE(clipboard->Offer(XSelection::Clipboard, std::make_shared<FixedBytes>(text)));

  xcb_connection_t* reader = xcb_connect(nullptr, nullptr);
  ASSERT_EQ(xcb_connection_has_error(reader), 0);
  const xcb_window_t window = xcb_generate_id(reader);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(reader, XCB_COPY_FROM_PARENT, window,
                    xcb_setup_roots_iterator(xcb_get_setup(reader)).data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  const xcb_atom_t property = XcbAtom(reader, "HALF_READ");
  xcb_convert_selection(reader, window, XcbAtom(reader, "CLIPBOARD"),
                        XcbAtom(reader, "UTF8_STRING"), property, XCB_CURRENT_TIME);
  xcb_flush(reader);
  int newValues = 0;
  // The INCR notice, then the first piece.
  while (newValues < 2) {
    xcb_generic_event_t* event = xcb_wait_for_event(reader);
    ASSERT_NE(event, nullptr);
    const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
    const bool arrived = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                         notify->atom == property && notify->state == XCB_PROPERTY_NEW_VALUE;
    std::free(event);
    if (!arrived) continue;
    ++newValues;
    std::free(xcb_get_property_reply(
        reader,
        xcb_get_property(reader, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
        nullptr));
  }
  xcb_disconnect(reader);

  const auto [read, ok] = output("xclip -o -selection clipboard");
  EXPECT_TRUE(ok);
  EXPECT_TRUE(read == text);
}

}  // namespace

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
