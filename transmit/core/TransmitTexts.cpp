#include "transmit/core/TransmitTexts.h"

#include <iterator>

namespace vt {

TransmitTexts TransmitTexts::ForLanguage(uint8_t languageByte) {
    if (languageByte == 0)
        return {{"START", "STOP", "Progress"},
                {"Error: Incorrect Echo Data!", "Error: Interrupted Data!", "Error: Can't Find Radio!",
                 "Completed Process!"},
                EnglishPortReasons(),
                {"the port was lost (the device is gone or hung up)", "the line showed errors (%1)",
                 "The radio sent more after the echo of the last byte: it may hold more than the image.",
                 "The radio was silent for %1 s."},
                {"bytes with a break or a framing or parity error", "breaks", "framing errors", "parity errors",
                 "overruns"}};
    return {{"开始", "停止", "进度"},
            {"错误: 电台回显错误!", "错误: 意外中断!", "错误: 无法联系到电台!", "成功: 完成!"},
            {"没有与此端口号对应的设备", "不是串口", "正被另一个程序使用", "被另一个程序独占",
             "被进程 %1 锁定 (%2)", "被另一个程序锁定 (%2)", "串口拒绝了设置",
             "已打开"},
            {"串口已断开 (设备已移除或已挂断)", "线路出错 (%1)",
             "最后一个字节回显之后电台仍在发送: 电台中可能存有多于映像的数据。", "电台已 %1 秒无响应。"},
            {"带中断或帧/校验错误的字节", "中断", "帧错误", "校验错误", "溢出"},
            true};
}

std::string PortLostText(const TransmitTexts& texts, const std::string& device) {
    return device + ": " + texts.notes[NotePortLost];
}

std::string LineErrorText(const TransmitTexts& texts, const std::string& device, const LineErrors& errors) {
    const long counts[] = {errors.marked, errors.breaks, errors.framing, errors.parity, errors.overruns};
    std::string list;
    for (size_t i = 0; i < std::size(counts); ++i)
        if (counts[i]) list += (list.empty() ? "" : ", ") + texts.lineErrorKinds[i] + ": " + std::to_string(counts[i]);
    std::string text = texts.notes[NoteLineErrors];
    return device + ": " + text.replace(text.find("%1"), 2, list);
}

std::string SilenceText(const TransmitTexts& texts, int seconds) {
    std::string text = texts.notes[NoteSilent];
    return text.replace(text.find("%1"), 2, std::to_string(seconds));
}

std::string ExchangeMessage(const ExchangeResult& result) {
    switch (result.failure) {
    case ExchangeFailure::None: return {};
    case ExchangeFailure::Open:
    case ExchangeFailure::Write: return std::to_string(result.sysError);
    case ExchangeFailure::Length: return "Error File Length!!";
    case ExchangeFailure::Read: return "Error Read!!";
    case ExchangeFailure::Save: return "Can't open buffer file";
    }
    return {};
}

} // namespace vt
