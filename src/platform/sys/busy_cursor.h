#pragma once
// The wait cursor over every window of the program.
namespace platform::sys {

// For as long as it lives; nested ones stack.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_ = false;
};

} // namespace platform::sys
