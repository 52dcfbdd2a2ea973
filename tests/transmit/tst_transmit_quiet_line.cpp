// The read command goes out only over a quiet line: a radio that answered the call waits silent
// for it, so bytes in the last 200 ms before it mean the "reply" belonged to something else. The
// real program against the simulated radio; the times are the line's, not the tool's own.
#include "common/ExchangeFiles.h"
#include "tests/sim/SimRadio.h"
#include "tests/transmit/ToolProcess.h"

#include <memory>

using namespace vt;
using namespace std::chrono;
using test::ToolFolder;
using test::ToolProcess;

class TransmitQuietLine : public QObject {
    Q_OBJECT
  private slots:
    void theReadCommandWaitsForAQuietLine() {
        struct Case {
            const char* name;
            int chatterEveryMs; // after the reply the radio sends a byte this often (0: it is silent)
            int status;
        } cases[] = {
            // After the reply: 1000 ms for the radio, then 200 ms through which the line is quiet.
            {"quiet", 0, 0x80},
            // Never quiet for 200 ms until the call is given up: no read command at all.
            {"chattering", 50, 0x10},
        };
        const auto memory = sim::MakeTestImage(sim::kMemorySize, 9);
        std::vector<std::unique_ptr<sim::SimRadio>> radios;
        std::vector<std::unique_ptr<ToolFolder>> folders;
        std::vector<std::unique_ptr<ToolProcess>> tools;
        for (const auto& c : cases) { // side by side: each takes seconds
            sim::SimOptions opt;
            opt.chatterEveryMs = c.chatterEveryMs;
            opt.chatterForMs = 3000;
            radios.push_back(std::make_unique<sim::SimRadio>(opt));
            radios.back()->SetMemory(memory);
            folders.push_back(std::make_unique<ToolFolder>(std::string("quiet_") + c.name));
            QVERIFY(radios.back()->Start() && radios.back()->LinkAs(folders.back()->Path(), 7));
            folders.back()->WriteMsgSys(1, 7, 0);
            tools.push_back(std::make_unique<ToolProcess>());
            tools.back()->Start(*folders.back(), {"/R"});
        }
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto& c = cases[i];
            QVERIFY2(tools[i]->Finish(60000), c.name);
            const auto wire = radios[i]->ReceivedTimed();
            QVERIFY2(folders[i]->Status() == c.status,
                     qPrintable(QString("%1: status 0x%2, boxes %3")
                                    .arg(c.name)
                                    .arg(folders[i]->Status(), 2, 16, QChar('0'))
                                    .arg(tools[i]->Boxes().join(" / "))));
            if (c.status != 0x80) {
                QVERIFY2(wire.size() == 1 && wire[0].value == 0x8C, c.name); // the call, no command
                QVERIFY(!std::filesystem::exists(folders[i]->File("rbuffer.bin")));
                continue;
            }
            QCOMPARE(folders[i]->Read("rbuffer.bin"), memory);
            QVERIFY(wire.size() >= 2 && wire[0].value == 0x8C && wire[1].value == 0xA1);
            // Waits only grow on a loaded machine: the command can come later, never sooner.
            const auto waited = duration_cast<milliseconds>(wire[1].at - wire[0].at);
            QVERIFY2(waited >= milliseconds(1000 + 200), qPrintable(QString("%1 ms").arg(waited.count())));
        }
    }
};

QTEST_MAIN(TransmitQuietLine)
#include "tst_transmit_quiet_line.moc"
