#include "common/MarkedStream.h"

namespace vt {

size_t MarkedStream::Take(uint8_t* bytes, size_t n, size_t* clean) {
    size_t out = 0;
    bool marked = false;
    auto mark = [&] {
        if (!marked && clean) *clean = out;
        marked = true;
        ++marked_;
    };
    for (size_t i = 0; i < n; ++i) {
        const uint8_t b = bytes[i];
        switch (state_) {
        case State::Plain:
            if (b == 0xFF)
                state_ = State::AfterFF;
            else
                bytes[out++] = b;
            break;
        case State::AfterFF:
            state_ = b == 0x00 ? State::AfterFF00 : State::Plain;
            if (b == 0xFF)
                bytes[out++] = 0xFF;
            else if (b != 0x00)
                mark(); // no driver sends this: it is no data either
            break;
        case State::AfterFF00:
            state_ = State::Plain;
            mark(); // the byte that came with the error
            break;
        }
    }
    if (!marked && clean) *clean = out;
    return out;
}

} // namespace vt
