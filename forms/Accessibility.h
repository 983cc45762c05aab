#pragma once

namespace quillmar::forms {

// Makes Qt ask the layer for the controls whose screen reader view is its
// own: the memos, and the window and its panels, which Qt would present as a
// plain client area and a border. Called by every window; once is enough.
void RegisterAccessibility();

}  // namespace quillmar::forms
