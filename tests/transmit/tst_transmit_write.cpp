// Writing the radio with the real window against the simulated radio.
#include "common/ExchangeFiles.h"
#include "common/SerialPort.h"
#include "tests/transmit/ToolHarness.h"
#include "transmit/core/TransmitTimings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <unistd.h>

using namespace vt;
using namespace std::chrono;
using test::ToolRun;

namespace {
std::vector<uint8_t> Wire(std::initializer_list<uint8_t> head, const std::vector<uint8_t>& image, size_t n) {
    std::vector<uint8_t> w(head);
    w.insert(w.end(), image.begin(), image.begin() + static_cast<long>(n));
    return w;
}
} // namespace

class TransmitWrite : public QObject {
    Q_OBJECT
private slots:
    void normalWriteSendsExactlyTheLeadingImage() {
        sim::SimOptions opt;
        opt.replyDelayMs = 1500; // a slow radio: nothing may go out while it thinks
        ToolRun run("write_normal", opt);
        auto image = test::DistinctNeighbourImage(kImageSize);
        run.folder.Write("wbuffer.bin", image);
        QCOMPARE(run.Launch({"/W"}), TransmitApp::Start::Running);
        QCOMPARE(run.Window().windowTitle(), QString("Osprey - Write"));
        run.RecordPauses();
        run.PressStart();
        QCOMPARE(run.folder.Status(), 4);
        // A write that lost echoes between reset and send would take 100 ms a byte (25 minutes).
        QVERIFY(run.WaitForEnd(120000));
        QCOMPARE(run.boxes.texts(), QStringList{"Completed Process!"});
        QCOMPARE(run.Finish(), 0x80);

        // Every image byte once, in order, and never byte 0x3BFF nor the setup bytes: the radio,
        // which stores what it receives, holds exactly the image.
        QVERIFY(run.radio.Received() == Wire({0x8C, 0xA0, 0x20, 0x20}, image, 0x3BFF));
        auto memory = run.radio.Memory();
        QVERIFY(std::equal(image.begin(), image.begin() + 0x3BFF, memory.begin()));
        QCOMPARE(run.radio.StoredCount(), size_t(0x3BFF));
        QCOMPARE(run.Doc().WriteIndex(), 0x3BFF);

        // 10 ms after each command byte; after the reply 2000 ms before the write command, the
        // last of them quiet; 100 ms and the purge before the first image byte; no byte before
        // its pause.
        const std::vector<std::pair<milliseconds, size_t>> paused = {
            {kCommandBytePause, 1}, {kWriteReplyPause - kReplyQuiet, 1}, {kReplyQuiet, 1},
            {kCommandBytePause, 2}, {kCommandBytePause, 3},              {kCommandBytePause, 4},
            {kWritePurgePause, 4}};
        QCOMPARE(run.pauses.size(), paused.size());
        for (size_t i = 0; i < paused.size(); ++i) {
            QCOMPARE(run.pauses[i].time.count(), paused[i].first.count());
            QVERIFY2(run.pauses[i].received <= paused[i].second, qPrintable(QString("pause %1").arg(i)));
        }
    }

    void wrongEchoesEndWithEchoError() {
        sim::SimOptions opt;
        opt.corruptEchoFrom = 100;
        ToolRun run("write_echo", opt);
        run.folder.Write("wbuffer.bin", test::DistinctNeighbourImage(kImageSize));
        run.Launch({"/W"});
        run.PressStart();
        QVERIFY(run.WaitForEnd(60000));
        const auto ended = steady_clock::now();
        QCOMPARE(run.boxes.texts(), QStringList{"Error: Incorrect Echo Data!"});
        QCOMPARE(run.Finish(), 0x40);
        QCOMPARE(run.Doc().WriteIndex(), 100);
        // At once, not at the stall ticks 3 to 4 s later.
        const auto wrong = run.radio.ReceivedTimed().at(4 + 100).at;
        QVERIFY2(ended - wrong < milliseconds(1500),
                 qPrintable(QString("%1 ms").arg(duration_cast<milliseconds>(ended - wrong).count())));
        // The radio has stored byte 100 already: a resend would shift the rest, so it is the end.
        QCOMPARE(run.radio.Received().size(), size_t(4 + 101));
    }

    void duplicatedEchoesStillComplete() {
        sim::SimOptions opt;
        opt.echoTwice = true;
        opt.lateCopyFrom = 0x3BFE;
        ToolRun run("write_twice", opt);
        auto image = test::DistinctNeighbourImage(kImageSize);
        image[0x3BFF] = image[0x3BFE]; // the late copy of the last echo matches the next byte
        image[0x3C00] = static_cast<uint8_t>(image[0x3BFF] + 1);
        // A late copy of the last echo must not run the index past the end.
        run.folder.Write("wbuffer.bin", image);
        run.Launch({"/W"});
        run.PressStart();
        QVERIFY(run.WaitForEnd(120000));
        QCOMPARE(run.boxes.texts(), QStringList{"Completed Process!"});
        QCOMPARE(run.Finish(), 0x80);
        // Every byte went out once, and the radio holds exactly the image.
        QCOMPARE(run.radio.Received().size(), size_t(4 + 0x3BFF));
        auto memory = run.radio.Memory();
        QVERIFY(std::equal(image.begin(), image.begin() + 0x3BFF, memory.begin()));
        test::WaitUntil([] { return false; }, 50); // let the last copy arrive
        QCOMPARE(run.Doc().WriteIndex(), 0x3BFF);
    }

    // STOP or the close box while the handshake pauses: the window answers at once, and nothing
    // more goes out, no command and no image byte.
    void stopDuringTheHandshakeSendsNothingMore() {
        const struct {
            const char* mode;
            bool closeBox;
        } cases[] = {{"/W", false}, {"/R", false}, {"/W", true}};
        for (const auto& c : cases) {
            const std::string name = std::string(c.mode + 1) + (c.closeBox ? " close box" : " STOP");
            ToolRun run("stop_handshake_" + std::to_string(&c - cases));
            run.folder.Write("wbuffer.bin", test::DistinctNeighbourImage(kImageSize));
            run.Launch({c.mode});
            steady_clock::time_point pressed;
            QTimer::singleShot(500, [&] {
                pressed = steady_clock::now();
                if (c.closeBox) run.Window().close();
                else run.PressStop();
            });
            run.PressStart();
            QVERIFY2(run.WaitForEnd(10000), name.c_str());
            const auto ended = steady_clock::now();
            QVERIFY2(run.radio.SentCount() >= 2, name.c_str()); // the reply came before STOP
            QVERIFY2(ended - pressed < milliseconds(300),
                     qPrintable(QString("%1: %2 ms").arg(name.c_str()).arg(duration_cast<milliseconds>(ended - pressed).count())));
            QCOMPARE(run.radio.Received(), std::vector<uint8_t>{0x8C});
            QCOMPARE(run.boxes.texts(), QStringList{});
            QCOMPARE(run.Finish(), 8);
        }
    }

    // A break, a framing, parity or overrun error on the line ends a write with the echo error and
    // a read as interrupted, at once, and the box says what the line did. A pseudo-terminal keeps
    // no counters: the test plays a driver that does.
    void lineErrorsEndTheTransfer() {
        struct BrokenLine : SerialLineCounters {
            std::function<bool()> broken;
            bool Get(int, LineErrors* counts) override {
                *counts = {};
                if (broken()) counts->breaks = 1;
                return true;
            }
        };
        const struct {
            const char* mode;
            uint8_t language;
            const char* box; // "%1" the device
        } cases[] = {
            {"/W", 0, "Error: Incorrect Echo Data!\n%1: the line showed errors (breaks: 1)"},
            {"/R", 0, "Error: Interrupted Data!\n%1: the line showed errors (breaks: 1)"},
            {"/W", 1, "错误: 电台回显错误!\n%1: 线路出错 (中断: 1)"},
        };
        for (const auto& c : cases) {
            const bool write = c.mode[1] == 'W';
            BrokenLine line;
            ToolRun run("line_errors_" + std::to_string(&c - cases), {}, c.language);
            line.broken = [&] { return write ? run.radio.StoredCount() >= 3000 : run.radio.StreamedCount() >= 5000; };
            run.folder.Write("wbuffer.bin", test::DistinctNeighbourImage(kImageSize));
            run.Launch({c.mode});
            run.Doc().SetLineCounters(line);
            run.PressStart();
            QVERIFY2(run.WaitForEnd(60000), c.box);
            const auto device = run.folder.File("ports") / ("COM" + std::to_string(test::kTestPort));
            QCOMPARE(run.boxes.texts(), QStringList{QString::fromUtf8(c.box).arg(QString::fromStdString(device.string()))});
            QCOMPARE(run.Finish(), write ? 0x40 : 0x20);
            if (write) QVERIFY(run.radio.StoredCount() < 3100);
            else QVERIFY(!std::filesystem::exists(run.folder.File("rbuffer.bin")));
        }
    }

    // However slowly the echoes come, the bar moves with the bytes confirmed.
    void progressMovesWithTheConfirmedBytes() {
        sim::SimOptions opt;
        opt.echoDelayMs = 90;
        ToolRun run("write_progress", opt);
        run.folder.Write("wbuffer.bin", test::DistinctNeighbourImage(kImageSize));
        run.Launch({"/W"});
        run.PressStart();
        QVERIFY(test::WaitUntil([&] { return run.radio.StoredCount() > 0; }, 10000));
        std::vector<int> seen;
        for (int tick = 0; tick < 3; ++tick) {
            test::WaitUntil([] { return false; }, 1100);
            seen.push_back(run.Window().ProgressBar()->value());
        }
        const QProgressBar* bar = run.Window().ProgressBar();
        QVERIFY(bar->isTextVisible());
        QCOMPARE(bar->text(), QString("%1 / 15360").arg(bar->value()));
        run.PressStop();
        QVERIFY2(0 < seen[0] && seen[0] < seen[1] && seen[1] < seen[2],
                 qPrintable(QString("%1 %2 %3").arg(seen[0]).arg(seen[1]).arg(seen[2])));
    }

    void shortWriteBufferSendsNothingUntilStop() {
        ToolRun run("write_short");
        run.folder.Write("wbuffer.bin", std::vector<uint8_t>(kRadioImageSize - 1, 0x55));
        run.Launch({"/W"});
        run.PressStart();
        QCOMPARE(run.boxes.texts(), QStringList{"Error File Length!!"});
        QCOMPARE(run.folder.Status(), 4);
        test::WaitUntil([] { return false; }, 1500);
        QVERIFY(run.radio.Received().empty());
        QVERIFY(!run.quit);
        QVERIFY(run.Window().StopButton()->isEnabled());
        run.PressStop();
        QVERIFY(run.quit);
        QCOMPARE(run.Finish(), 8);
    }

    void silentRadioIsNotFound() {
        sim::SimOptions opt;
        opt.silent = true;
        ToolRun run("write_silent", opt);
        run.folder.Write("wbuffer.bin", std::vector<uint8_t>(kImageSize, 0x11));
        run.Launch({"/W"});
        auto started = steady_clock::now();
        run.PressStart();
        QVERIFY(run.WaitForEnd(30000));
        QVERIFY(steady_clock::now() - started >= milliseconds(4000));
        QCOMPARE(run.boxes.texts(), QStringList{"Error: Can't Find Radio!"});
        QCOMPARE(run.Finish(), 0x10);
        QCOMPARE(run.radio.Received(), std::vector<uint8_t>{0x8C}); // no stray image byte either
    }

    // The box names the port and why it did not open, in the user's language: a COM number with
    // no device, a device that is not there, a port another program holds by its lock file.
    void portThatCannotOpenIsNamedWithTheReason() {
        struct {
            uint8_t port;
            uint8_t language;
            const char* link; // ports/COM12 leads here instead of the radio ("": the radio)
            bool locked;      // another live program's lock file on the radio's device
            std::string second; // the box's second line; "@" is the device tried, "#" a PID
        } cases[] = {
            {0, 0, nullptr, false, "COM0: no device belongs to this port number"},
            {200, 1, nullptr, false, "COM200: 没有与此端口号对应的设备"},
            {test::kTestPort, 0, "/dev/veltra-no-such-port", false, std::string("@: ") + std::strerror(ENOENT)},
            {test::kTestPort, 1, "", true, "@: 被进程 # 锁定 (!)"},
        };
        for (const auto& c : cases) {
            ToolRun run("write_noport_" + std::to_string(c.port) + "_" + std::to_string(c.language));
            run.folder.WriteMsgSys(1, c.port, c.language);
            run.folder.Write("wbuffer.bin", std::vector<uint8_t>(kImageSize, 0x11));
            const auto link = run.folder.File("ports") / ("COM" + std::to_string(test::kTestPort));
            if (c.link && *c.link) {
                std::filesystem::remove(link);
                std::filesystem::create_symlink(c.link, link);
            }
            const auto lock = SystemPortLockFolders().front() /
                              ("LCK.." + std::filesystem::path(run.radio.DevicePath()).filename().string());
            if (c.locked) std::ofstream(lock) << std::setw(10) << ::getppid() << "\n";
            std::string second = c.second;
            for (auto [mark, value] : {std::pair<std::string, std::string>{"@", link.string()},
                                       {"#", std::to_string(::getppid())}, {"!", lock.string()}})
                if (auto at = second.find(mark); at != std::string::npos) second.replace(at, 1, value);
            run.Launch({"/W"});
            run.PressStart();
            std::filesystem::remove(lock);
            QCOMPARE(run.boxes.texts(), QStringList{QString::fromStdString("Can't Open COM Port!\n" + second)});
            QVERIFY(run.Window().StartButton()->isEnabled()); // the user may try again
            QVERIFY(!run.Window().StopButton()->isEnabled());
            QCOMPARE(run.folder.Status(), 1);
            QVERIFY(run.radio.Received().empty());
            run.Window().close();
            QVERIFY(run.quit);
            QCOMPARE(run.Finish(), 8);
        }
    }

    // The tool takes wbuffer.bin when it starts: another program (an editor of the same folder)
    // that writes the file while the tool waits for START changes nothing of what the radio gets.
    void theImageIsTheOneHandedOverWhenTheToolStarted() {
        ToolRun run("write_kept");
        const auto image = test::DistinctNeighbourImage(kImageSize);
        run.folder.Write("wbuffer.bin", image);
        QCOMPARE(run.Launch({"/W"}), TransmitApp::Start::Running);
        run.folder.Write("wbuffer.bin", std::vector<uint8_t>(kImageSize, 0x11));
        run.PressStart();
        QVERIFY(run.WaitForEnd(120000));
        QCOMPARE(run.boxes.texts(), QStringList{"Completed Process!"});
        QCOMPARE(run.Finish(), 0x80);
        QVERIFY(run.radio.Received() == Wire({0x8C, 0xA0, 0x20, 0x20}, image, 0x3BFF));
    }

    void closingBeforeStartLeavesNoResult() {
        ToolRun run("write_close");
        run.Launch({});
        QCOMPARE(run.Window().windowTitle(), QString("Osprey - Write"));
        run.Window().close();
        QVERIFY(run.quit);
        QCOMPARE(run.Finish(), 8);
        QVERIFY(run.radio.Received().empty());
    }
};

QTEST_MAIN(TransmitWrite)
#include "tst_transmit_write.moc"
