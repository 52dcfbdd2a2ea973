#pragma once
// The bytes of a port read with the line's errors marked in them (termios PARMRK without
// ISTRIP): a data 0xFF comes as 0xFF 0xFF, a byte that came with a break or a framing or parity
// error as 0xFF 0x00 and the byte. A mark may be split over two reads.
#include <cstddef>
#include <cstdint>

namespace vt {

class MarkedStream {
  public:
    // Takes the marks out of n raw bytes, in place; returns how many data bytes are left.
    // *clean (when given) is how many of them came before the first marked byte.
    size_t Take(uint8_t* bytes, size_t n, size_t* clean = nullptr);
    // Bytes that came with an error so far.
    long Marked() const { return marked_; }
    // The receive queue was purged: a mark begun before it ends nowhere.
    void Restart() { state_ = State::Plain; }

  private:
    enum class State { Plain, AfterFF, AfterFF00 };
    State state_ = State::Plain;
    long marked_ = 0;
};

} // namespace vt
