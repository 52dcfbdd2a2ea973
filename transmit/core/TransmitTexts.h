#pragma once
// The tool's texts in English or Chinese, chosen once at start by the language byte of Msg.sys.
// The three labels, the four end-of-transfer messages, the reasons a port does not open and the
// second lines that say why a transfer ended are translated; every other message of the tool is
// English in both languages.
#include "common/ExchangeFiles.h"
#include "common/PortFailureText.h"
#include "common/SerialPort.h"

#include <array>
#include <cstdint>
#include <string>

namespace vt {

struct TransmitTexts {
    std::array<std::string, 3> labels;   // START, STOP, group box
    std::array<std::string, 4> messages; // echo error, interrupted, radio not found, completed
    PortReasons portReasons; // why a port did not open
    // Why a transfer ended, by TransferNote, under its message. "%1" stands for the detail.
    std::array<std::string, 4> notes;
    // The kinds of line errors, in the order of LineErrors' fields.
    std::array<std::string, 5> lineErrorKinds;
    bool chinese = false;                // Qt's own texts (the boxes' buttons) follow it

    static TransmitTexts ForLanguage(uint8_t languageByte); // 0 English, anything else Chinese
};

enum TransmitMessage { MsgEchoError = 0, MsgInterrupted = 1, MsgNoRadio = 2, MsgCompleted = 3 };

enum TransferNote { NotePortLost = 0, NoteLineErrors, NoteAfterTheLast, NoteSilent };

// What ended a write or a read before its time, as the reader and the window found it.
enum class TransferFault { None, WrongEcho, AfterTheLast, LineErrors };

// The lines under a transfer's end: the port gone (the device named, as when it does not open),
// what the line did wrong, the radio sending after the last echo, or how long it was silent.
std::string PortLostText(const TransmitTexts& texts, const std::string& device);
std::string LineErrorText(const TransmitTexts& texts, const std::string& device, const LineErrors& errors);
std::string SilenceText(const TransmitTexts& texts, int seconds);

// What the tool shows when an exchange file fails: a failed open or write shows the system error
// number, as the users have always seen it.
std::string ExchangeMessage(const ExchangeResult& result);

} // namespace vt
