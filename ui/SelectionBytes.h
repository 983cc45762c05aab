#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace quillmar::ui {

// One reading of offered text, from its start, in pieces.
class SelectionPieces {
 public:
  virtual ~SelectionPieces() = default;
  // Appends the UTF-8 of the next piece, some `about` bytes of it, to
  // `bytes`; false once all of it has come.
  virtual bool Next(std::size_t about, std::string& bytes) = 0;
};

// Text offered to other programs as UTF-8, made when one asks for it, as
// often as asked. Read on the thread that serves the selections.
class SelectionBytes {
 public:
  virtual ~SelectionBytes() = default;
  // How many bytes the text takes at least and at most.
  virtual std::size_t LeastSize() const = 0;
  virtual std::size_t MostSize() const = 0;
  virtual std::unique_ptr<SelectionPieces> Read() const = 0;
};

// Where the pieces of a selection read from another program go.
class SelectionReceiver {
 public:
  virtual ~SelectionReceiver() = default;
  // The least the whole will come to, where its owner tells it before
  // sending the text. Not every owner does.
  virtual void Expect(std::size_t leastSize) = 0;
  virtual void Take(std::string_view bytes, bool last) = 0;
};

}  // namespace quillmar::ui
