#pragma once
// The window thread's half of a transfer: the handshake and the read reception on every
// notification of the reader thread, and the one-second supervision that ends the transfer.
#include "transmit/core/Supervisor.h"
#include "transmit/core/TransmitDoc.h"

#include <string>

namespace vt {

class TransmitProtocol {
public:
    explicit TransmitProtocol(TransmitDoc& doc) : doc_(doc) {}

    void OnCommNotify(unsigned wParam);
    void OnTimer();

    const Supervisor& Supervision() const { return supervisor_; }
    // In the pauses between the radio's reply and the first image byte.
    bool Handshaking() const { return handshaking_; }

private:
    void OnHandshakeBytes(const uint8_t* bytes, size_t n);
    // The pauses and the command after the reply; false when it ended early (STOP, or a line
    // that did not stay quiet).
    bool Handshake(bool read);
    void OnReadBytes(const uint8_t* bytes, size_t n);
    // Ends the transfer when the reader found it lost or the line did wrong; true when it did.
    bool EndForFault();
    void EndForStall(Supervisor::Outcome outcome);
    void End(int state, uint8_t result, int message, const std::string& note = {});

    TransmitDoc& doc_;
    Supervisor supervisor_;
    bool ended_ = false;
    // The handshake's pauses let the window handle its events: no tick counts meanwhile, as none
    // could when they held the window.
    bool handshaking_ = false;
};

} // namespace vt
