#include "transmit/core/TransmitProtocol.h"

#include "common/ExchangeFiles.h"
#include "transmit/core/TransmitTimings.h"

namespace vt {

void TransmitProtocol::OnCommNotify(unsigned wParam) {
    // The reader found the transfer lost: ended at once, whatever the tick would say.
    if (!ended_ && !EndForFault() && doc_.IsConnected() && (wParam & 1u)) {
        uint8_t buf[16];
        size_t clean = 0;
        size_t n = doc_.ReadComm(buf, sizeof buf, &clean);
        // The bytes that held the reply came before the read command: none of them is data.
        if (doc_.State() == StateCalled) {
            if (n > 0) OnHandshakeBytes(buf, n);
        } else if (doc_.Mode() == ModeRead && doc_.State() == StateTransferring) {
            OnReadBytes(buf, clean);
        }
    }
    doc_.NotificationHandled(); // always: the reader may post the next notification
}

void TransmitProtocol::OnReadBytes(const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (doc_.Reception().Feed(bytes[i])) {
            doc_.SetState(StateDone);
            return; // what follows the memory is no data, whatever the line did to it
        }
    // A byte that came with a line error is not in the memory: the rest would be shifted.
    if (auto errors = doc_.LineErrorsSeen(); errors.Any())
        End(StateFailed, StatusReadInterrupted, MsgInterrupted, LineErrorText(doc_.Texts(), doc_.Device(), errors));
}

void TransmitProtocol::OnHandshakeBytes(const uint8_t* bytes, size_t n) {
    doc_.Reply().Add(bytes, n);
    if (!doc_.Reply().IsHandshakeReply()) return;
    doc_.Reply().Clear();
    handshaking_ = true;
    Handshake(doc_.Mode() == ModeRead);
    handshaking_ = false;
}

bool TransmitProtocol::Handshake(bool read) {
    // A radio that answered the call waits, silent, for the command (what it still sends at the
    // start of the pause is dropped). Bytes in the last part of the pause mean the "reply" was
    // part of something still streaming in, the rest of an earlier read say: no command goes out,
    // and the call goes on waiting for its reply. After STOP nothing more goes out.
    if (read) {
        if (!doc_.Pause(kReadReplyPause)) return false;
        doc_.PurgeRx();
        doc_.SetState(StateTransferring);
        if (!doc_.Pause(kReadCommandPause)) return false;
    } else {
        if (!doc_.Pause(kWriteReplyPause - kReplyQuiet)) return false;
        doc_.PurgeRx();
        if (!doc_.Pause(kReplyQuiet)) return false;
        doc_.SetState(StateTransferring);
    }
    if (!doc_.LineQuiet()) {
        doc_.PurgeRx();
        doc_.SetState(StateCalled);
        return false;
    }
    doc_.PurgeRx(); // nothing from before the command is data or an echo
    if (read) doc_.WatchLineErrors();
    if (!doc_.SendCommand()) return false;
    if (read) return true;
    if (!doc_.Pause(kWritePurgePause)) return false;
    doc_.PurgeRx();
    doc_.ArmEcho();
    doc_.SignalEcho(); // the writer sends its first byte now
    return true;
}

bool TransmitProtocol::EndForFault() {
    const auto& texts = doc_.Texts();
    switch (doc_.Fault()) {
    case TransferFault::None: break;
    case TransferFault::WrongEcho: End(StateFailed, StatusEchoError, MsgEchoError); return true;
    case TransferFault::AfterTheLast:
        End(StateFailed, StatusEchoError, MsgEchoError, texts.notes[NoteAfterTheLast]);
        return true;
    case TransferFault::LineErrors:
        End(StateFailed, StatusEchoError, MsgEchoError, LineErrorText(texts, doc_.Device(), doc_.LineErrorsSeen()));
        return true;
    }
    const int state = doc_.State();
    if (!doc_.PortLost() || (state != StateCalled && state != StateTransferring)) return false;
    const std::string lost = PortLostText(texts, doc_.Device());
    if (state == StateCalled) End(StateNoRadio, StatusNoRadio, MsgNoRadio, lost);
    else if (doc_.Mode() == ModeWrite) End(StateFailed, StatusEchoError, MsgEchoError, lost);
    else End(StateFailed, StatusReadInterrupted, MsgInterrupted, lost);
    return true;
}

void TransmitProtocol::OnTimer() {
    if (ended_ || handshaking_ || EndForFault()) return;
    const int state = doc_.State();
    // Errors that leave nothing to read (an overrun) show only in the driver's counters.
    if (state == StateTransferring && doc_.Mode() == ModeWrite) {
        if (auto errors = doc_.LineErrorsSeen(); errors.Any())
            return End(StateFailed, StatusEchoError, MsgEchoError, LineErrorText(doc_.Texts(), doc_.Device(), errors));
    }
    auto tick = supervisor_.OnTick(state, doc_.Mode(), doc_.WriteIndex(), doc_.Reception().ReadCount());
    if (tick.progress) doc_.Host().SetProgress(*tick.progress);
    switch (tick.outcome) {
    case Supervisor::Outcome::EchoError:
    case Supervisor::Outcome::Interrupted: EndForStall(tick.outcome); break;
    case Supervisor::Outcome::NoRadio: End(StateNoRadio, StatusNoRadio, MsgNoRadio); break;
    case Supervisor::Outcome::Completed: End(StateDone, StatusCompleted, MsgCompleted); break;
    case Supervisor::Outcome::None: break;
    }
}

void TransmitProtocol::EndForStall(Supervisor::Outcome outcome) {
    const auto tick = std::chrono::duration_cast<std::chrono::seconds>(kSupervisionTick).count();
    const std::string silent = SilenceText(doc_.Texts(), static_cast<int>(supervisor_.SilentTicks() * tick));
    if (outcome == Supervisor::Outcome::EchoError) End(StateFailed, StatusEchoError, MsgEchoError, silent);
    else End(StateFailed, StatusReadInterrupted, MsgInterrupted, silent);
}

void TransmitProtocol::End(int state, uint8_t result, int message, const std::string& note) {
    ended_ = true;
    if (!doc_.Host().StopTimer()) doc_.Message("Kill Error");
    doc_.SetState(state);
    doc_.ClosePort();
    doc_.Host().ConnectionChanged();
    // A read counts as completed only once rbuffer.bin is written and closed; the editor must
    // not decode a file that failed to write.
    if (result == StatusCompleted && doc_.Mode() == ModeRead && !doc_.SaveReadBuffer()) {
        doc_.SetResult(StatusNoResult);
    } else {
        doc_.SetResult(result);
        const std::string& text = doc_.Texts().messages[static_cast<size_t>(message)];
        doc_.Message(note.empty() ? text : text + "\n" + note);
    }
    doc_.Host().RequestQuit();
}

} // namespace vt
