#pragma once
// While it lives, one window and everything inside it ignore the user: clicks, drags, the wheel,
// keys and typed text, shortcuts, context menus and the window's close box. For long work that
// pumps events so the window keeps repainting. Other top-level windows (message boxes, even
// those owned by this window, progress and other windows) stay usable. Blocks may nest.
#include <memory>

namespace platform::ui {

class Form;

class InputBlock {
public:
    explicit InputBlock(Form& form);
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock();

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace platform::ui
