#pragma once
// One window ignores the user while it lives.
#include <memory>

namespace platform::ui {

class Form;

// For long work that pumps events. Other windows
// stay usable. Blocks may nest.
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
