#pragma once
// The one-second supervision of a transfer: progress, a silent radio, stalled transfers. A read's
// stall count is a total over the read, never reset when progress resumes; a write ends only for
// ticks without an echo in a row, so that a link that pauses now and then (a radio busy storing,
// a Bluetooth or network link, an adapter) never fails a write whose every echo comes back right.
#include <climits>
#include <optional>

namespace vt {

enum ConnState { StateIdle = 0, StateCalled = 1, StateTransferring = 2, StateDone = 4, StateNoRadio = 8, StateFailed = 9 };
enum ToolMode { ModeRead = 1, ModeWrite = 2 };

class Supervisor {
public:
    enum class Outcome { None, EchoError, Interrupted, NoRadio, Completed };
    struct Tick {
        std::optional<int> progress; // a new progress bar position, in bytes of ProgressRange
        Outcome outcome = Outcome::None;
    };

    // Ticks without progress that end a transfer (a write: in a row), and ticks of an unanswered
    // call that end it: a radio that has gone quiet for that long is not coming back.
    static constexpr int kStallTicks = 3;
    static constexpr int kCallTicks = 5;

    // The progress bar counts bytes, so that it moves with every one confirmed, however slowly
    // they come; it never shows full.
    static int ProgressRange(int mode);

    Tick OnTick(int state, int mode, int writeIndex, int readCount);

    int FindTicks() const { return m_nFindTicks; }
    int WriteStalls() const { return m_nWriteStalls; }
    int ReadStalls() const { return m_nReadStalls; }
    // The last ticks in a row without progress: how long the radio has been silent.
    int SilentTicks() const { return m_nSilentTicks; }

private:
    void Progress(int value, int range, int& last, int& stalls, Tick& tick, int end = INT_MAX);

    int m_nFindTicks = 0;
    int m_nLastWriteIndex = 0, m_nWriteStalls = 0;
    int m_nLastReadCount = 0, m_nReadStalls = 0;
    int m_nSilentTicks = 0;
    // The first tick of a write's transfer may fall due right after the handshake: the write had
    // not begun, so it only notes where the write stands.
    bool m_bWriteTicked = false;
};

} // namespace vt
