#include "transmit/core/Supervisor.h"

#include "common/ExchangeFiles.h"
#include "transmit/core/EchoLedger.h"

namespace vt {

int Supervisor::ProgressRange(int mode) {
    return mode == ModeWrite ? kWriteProgressBase : static_cast<int>(kRadioImageSize);
}

void Supervisor::Progress(int value, int range, int& last, int& stalls, Tick& tick, int end) {
    if (value < range) tick.progress = value;
    // At the end there is nothing left to confirm: a write waits there for a late echo only.
    if (value == last && value < end) {
        ++stalls;
        ++m_nSilentTicks;
    } else {
        m_nSilentTicks = 0;
    }
    last = value;
}

Supervisor::Tick Supervisor::OnTick(int state, int mode, int writeIndex, int readCount) {
    Tick tick;
    if (state == StateCalled) ++m_nFindTicks;
    if (state == StateTransferring) {
        if (mode == ModeWrite) {
            if (!m_bWriteTicked) m_nLastWriteIndex = -1; // no index seen yet: not a tick without progress
            m_bWriteTicked = true;
            Progress(writeIndex, ProgressRange(mode), m_nLastWriteIndex, m_nWriteStalls, tick, kWriteLength);
            m_nWriteStalls = m_nSilentTicks;
        } else {
            Progress(readCount, ProgressRange(mode), m_nLastReadCount, m_nReadStalls, tick);
        }
    }
    if (m_nWriteStalls == kStallTicks) tick.outcome = Outcome::EchoError;
    else if (m_nReadStalls == kStallTicks) tick.outcome = Outcome::Interrupted;
    else if (m_nFindTicks == kCallTicks) tick.outcome = Outcome::NoRadio;
    else if (state == StateDone) tick.outcome = Outcome::Completed;
    return tick;
}

} // namespace vt
