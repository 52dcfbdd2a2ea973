#pragma once
// Why a serial port did not open, in words: the one wording both programs use. The reason comes
// in the program's language; where a system call said no, the system's own words follow it.
#include "common/SerialPort.h"

#include <array>
#include <string>

namespace vt {

enum PortReason {
    PortNoDevice = 0,
    PortNotSerial,
    PortInUse,
    PortExclusive,
    PortLockedBy,
    PortLocked,
    PortSettings,
    PortAlreadyOpen
};
// The reasons, by PortReason. "%1" stands for a PID, "%2" for a lock file.
using PortReasons = std::array<std::string, 8>;
const PortReasons& EnglishPortReasons();

// "<name>: <reason>", the device tried and why it did not open. For a COM number without a
// device, NoDeviceText names "COM<n>".
std::string PortFailureText(const PortReasons& reasons, const std::string& name, const PortOpenError& error);
std::string NoDeviceText(const PortReasons& reasons, const std::string& portName);

} // namespace vt
