#include "common/PortFailureText.h"

#include <cstring>
#include <utility>

namespace vt {

const PortReasons& EnglishPortReasons() {
    static const PortReasons kReasons{"no device belongs to this port number",
                                      "not a serial port",
                                      "in use by another program",
                                      "held exclusively by another program",
                                      "locked by process %1 (%2)",
                                      "locked by another program (%2)",
                                      "the port refused its settings",
                                      "already open"};
    return kReasons;
}

namespace {
std::string Fill(std::string text, const PortOpenError& error) {
    for (auto [mark, value] : {std::pair<const char*, std::string>{"%1", std::to_string(error.owner)},
                               {"%2", error.lockFile.string()}})
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, value);
    return text;
}
} // namespace

std::string PortFailureText(const PortReasons& reasons, const std::string& name, const PortOpenError& error) {
    using Kind = PortOpenError::Kind;
    std::string reason;
    switch (error.kind) {
    case Kind::None:
    case Kind::System: break; // the system's words alone
    case Kind::NotATerminal: reason = reasons[PortNotSerial]; break;
    case Kind::InUse: reason = reasons[PortInUse]; break;
    case Kind::HeldExclusively: reason = reasons[PortExclusive]; break;
    case Kind::LockedByProcess: reason = Fill(reasons[error.owner ? PortLockedBy : PortLocked], error); break;
    case Kind::Settings: reason = reasons[PortSettings]; break;
    case Kind::AlreadyOpen: reason = reasons[PortAlreadyOpen]; break;
    }
    if (error.sysError) reason += (reason.empty() ? "" : ": ") + std::string(std::strerror(error.sysError));
    return name + ": " + reason;
}

std::string NoDeviceText(const PortReasons& reasons, const std::string& portName) {
    return portName + ": " + reasons[PortNoDevice];
}

} // namespace vt
