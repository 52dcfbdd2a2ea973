// The tool's window: titles by mode, the form, its texts, and a failed start.
#include "tests/support/qt/StopProcess.h"
#include "tests/support/qt/XServer.h"
#include "tests/transmit/ToolHarness.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

using namespace vt;
using test::ToolRun;

class TransmitWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void titleFollowsTheExactCommandLine() {
        const std::pair<std::vector<std::string>, QString> cases[] = {
            {{"/R"}, "Osprey - Read"},  {{"/W"}, "Osprey - Write"},  {{}, "Osprey - Write"},
            {{"/r"}, "Osprey - Write"}, {{"/R "}, "Osprey - Write"}, {{"/R", "x"}, "Osprey - Write"},
        };
        int i = 0;
        for (const auto& [args, title] : cases) {
            ToolRun run("window_title_" + std::to_string(i++));
            QCOMPARE(run.Launch(args), TransmitApp::Start::Running);
            QCOMPARE(run.Window().windowTitle(), title);
        }
    }

    void formHasOnlyProgressAndTheTwoButtons() {
        ToolRun run("window_form");
        run.Launch({"/W"});
        TransmitWindow& w = run.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.StartButton()->text(), QString("START"));
        QCOMPARE(w.StopButton()->text(), QString("STOP"));
        QCOMPARE(w.GroupBox()->title(), QString("Progress"));
        QVERIFY(w.StartButton()->isEnabled());
        QVERIFY(!w.StopButton()->isEnabled());
        QCOMPARE(w.ProgressBar()->value(), 0);
        // No menu and no document commands or shortcuts of their own.
        QVERIFY(w.findChildren<QMenuBar*>().isEmpty());
        QVERIFY(w.findChildren<QAction*>().isEmpty());
        QVERIFY(w.actions().isEmpty());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // A window that can grow gets a maximise from window managers that ignore the hint.
        QCOMPARE(w.minimumSize(), w.size());
        QCOMPARE(w.maximumSize(), w.size());
        // START left of STOP, both below the bar, all inside the group or the form.
        QVERIFY(w.StartButton()->geometry().right() < w.StopButton()->geometry().left());
        QVERIFY(w.ProgressBar()->geometry().bottom() < w.StartButton()->geometry().top());
        QVERIFY(w.GroupBox()->geometry().contains(w.ProgressBar()->geometry()));
        QVERIFY(w.rect().contains(w.StopButton()->geometry()));
        QDir().mkpath(QString(VELTRA_APP_DIR) + "/../screenshots");
        QVERIFY(w.grab().save(QString(VELTRA_APP_DIR) + "/../screenshots/transmit_window.png"));
    }

    // However the window gets minimised (a window manager's button or command), it comes back:
    // the editor is hidden meanwhile, and nothing else would be left on screen.
    void minimisedWindowIsShownAgain() {
        ToolRun run("window_minimised");
        run.Launch({"/R"});
        TransmitWindow& w = run.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isMinimized(), 3000);
        QVERIFY(w.isVisible());
        QCOMPARE(w.size(), w.minimumSize()); // back as it was, not maximised
    }

    // What the window system is told, with a real X server and window manager when the machine
    // has them (Xvfb, openbox, xprop, xdotool): no minimise or maximise, in the Motif hints that
    // most managers follow, and no maximise offered by openbox, which ignores those two hints.
    void windowManagerOffersNoMaximiseAndIsAskedForNoMinimise() {
        for (const char* tool : {"Xvfb", "openbox", "xprop", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QString("no %1 on this machine").arg(tool)));
        QProcess xvfb, wm, tool;
        auto cleanup = qScopeGuard([&] {
            for (QProcess* p : {&tool, &wm, &xvfb})
                test::StopProcess(*p, 5000);
        });
        const QString display = test::StartXvfb(xvfb, "1024x768x24");
        QVERIFY2(!display.isEmpty(), "Xvfb did not come up");
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        // What the helpers said, for a failure: the window manager, the tool, the last query.
        QString lastQuery;
        QByteArray wmSaid, toolSaid;
        auto said = [&] {
            auto of = [](QProcess& p, QByteArray& kept) {
                if (p.isOpen()) kept += p.readAll();
                const QString state = p.state() == QProcess::Running ? QString("running")
                                      : p.state() == QProcess::Starting
                                          ? QString("starting")
                                          : QString("ended, exit code %1").arg(p.exitCode());
                return QString("(%1): %2").arg(state, QString::fromUtf8(kept).trimmed());
            };
            return QString("\nXvfb on %1 (%2): %3\nopenbox %4\ntransmit %5\nlast query: %6")
                .arg(display, xvfb.state() == QProcess::Running ? "running" : "ended",
                     QString::fromUtf8(xvfb.readAllStandardError()).trimmed(), of(wm, wmSaid),
                     of(tool, toolSaid), lastQuery);
        };
        auto run = [&](const QString& program, const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(program, args);
            if (!p.waitForFinished(20000)) p.kill(), p.waitForFinished(1000);
            const QString out = QString::fromUtf8(p.readAll());
            lastQuery = program + " " + args.join(' ') + " -> " + out.trimmed();
            return out;
        };
        // A helper that ended cannot bring the awaited state any more: no use waiting on.
        auto alive = [&] { return wm.state() == QProcess::Running && tool.state() != QProcess::NotRunning; };
        wm.setProcessEnvironment(env);
        wm.setProcessChannelMode(QProcess::MergedChannels);
        wm.start("openbox", {});
        QVERIFY2(wm.waitForStarted(20000), qPrintable(said()));
        // Started: openbox names its check window as soon as it holds the screen, but gives that
        // window the input focus only once it has taken over the windows already there. A window
        // mapped in between was now and then never managed (1 run in 30 with the machine busy).
        auto started = [&] {
            const QString check = run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
            bool ok = false;
            const qulonglong id = check.section(' ', -1).trimmed().toULongLong(&ok, 0);
            return check.contains("window id") && ok &&
                   run("xdotool", {"getwindowfocus"}).trimmed() == QString::number(id);
        };
        QVERIFY2(QTest::qWaitFor([&] { return wm.state() != QProcess::Running || started(); }, 60000) &&
                     wm.state() == QProcess::Running,
                 qPrintable("openbox did not finish its start" + said()));

        test::ToolFolder folder("window_x11");
        folder.WriteMsgSys(1, 4, 0);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("VELTRA_HOME", QString::fromStdString(folder.Path().string()));
        env.remove("VELTRA_TRANSMIT_AUTOSTART");
        tool.setProcessEnvironment(env);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QString::fromStdString(test::ToolUnderTest().string()), {"/W"});
        QVERIFY2(tool.waitForStarted(20000), qPrintable(said()));
        QString window, actions, seen;
        // What the windows of that title and the manager's list say, when none was managed.
        auto unmanaged = [&] {
            QString about = "\nmanager's clients: " + run("xprop", {"-root", "_NET_CLIENT_LIST"});
            for (const QString& id : seen.split(' ', Qt::SkipEmptyParts))
                about += "\nwindow " + id + ":\n" + run("xwininfo", {"-id", id}) + run("xprop", {"-id", id});
            return about;
        };
        const bool managed = QTest::qWaitFor(
                                 [&] {
                                     if (!alive()) return true;
                                     const QStringList ids =
                                         run("xdotool", {"search", "--name", "Osprey - Write"})
                                             .split('\n', Qt::SkipEmptyParts);
                                     seen = ids.join(' ');
                                     for (const QString& id : ids) {
                                         actions = run("xprop", {"-id", id, "_NET_WM_ALLOWED_ACTIONS"});
                                         if (actions.contains("_NET_WM_ACTION_CLOSE")) {
                                             window = id;
                                             return true;
                                         }
                                     }
                                     return false;
                                 },
                                 60000) &&
                             !window.isEmpty();
        // Long: printed whole before the failure, which would cut it.
        if (!managed) qWarning().noquote() << "the tool's window was not managed" + said() + unmanaged();
        QVERIFY2(managed, "the tool's window was not managed: what the helpers said is printed above");
        QVERIFY2(!actions.contains("MAXIMIZE"), qPrintable(actions));
        // _MOTIF_WM_HINTS = flags, functions, decorations, ...
        QString motif = run("xprop", {"-id", window, "_MOTIF_WM_HINTS"});
        QStringList fields = motif.section('=', 1).split(',', Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 3, qPrintable(motif + said()));
        bool ok1 = false, ok2 = false;
        uint functions = fields[1].trimmed().toUInt(&ok1, 16),
             decorations = fields[2].trimmed().toUInt(&ok2, 16);
        QVERIFY2(ok1 && ok2, qPrintable(motif));
        QCOMPARE(functions & 0x18u, 0u);   // minimise, maximise
        QCOMPARE(decorations & 0x60u, 0u); // their buttons
        QVERIFY(functions & 0x20u);        // the close box stays

        // openbox offers minimise to every window whatever the hints say: asked for it, the
        // window is iconified and then comes straight back.
        auto state = [&] { return run("xprop", {"-id", window, "WM_STATE"}); };
        run("xdotool", {"windowminimize", window});
        QTest::qWait(1000); // the manager has iconified it by now
        QVERIFY2(QTest::qWaitFor([&] { return !alive() || state().contains("Normal"); }, 60000) && alive(),
                 qPrintable("the window did not come back" + said()));

        ::kill(static_cast<pid_t>(tool.processId()), SIGTERM);
        QVERIFY2(tool.waitForFinished(30000), qPrintable(said()));
        QCOMPARE(folder.Status(), 8);
    }

    void chineseLabels() {
        ToolRun run("window_chinese", {}, 1);
        run.Launch({"/R"});
        TransmitWindow& w = run.Window();
        QCOMPARE(w.StartButton()->text(), QString("开始"));
        QCOMPARE(w.StopButton()->text(), QString("停止"));
        QCOMPARE(w.GroupBox()->title(), QString("进度"));
        // The tool's boxes take their buttons from Qt: those come in Chinese too.
        QMessageBox box(&w);
        box.setStandardButtons(QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(QString(VELTRA_APP_DIR) + "/../screenshots/transmit_window_chinese.png"));
    }

    void shortMsgSysEndsTheStartButStillWritesTheExitStatus() {
        ToolRun run("window_short_msg");
        run.folder.Write("Msg.sys", {1, 5});
        QCOMPARE(run.Launch({"/R"}), TransmitApp::Start::Failed);
        QCOMPARE(run.boxes.texts(), (QStringList{"Error File Length!!", "Can't Open Msg File"}));
        QVERIFY(run.app->ExitInstance()); // one byte is enough at exit
        QCOMPARE(run.folder.Read("Msg.sys"), (std::vector<uint8_t>{8, 5}));
    }

    void secondCopyInTheSameFolderGivesWay() {
        ToolRun run("window_second");
        run.Launch({"/W"});
        run.folder.WriteMsgSys(4, test::kTestPort, 0);
        TransmitApp second(run.folder.Path(), {"/R"});
        QCOMPARE(second.InitInstance(), TransmitApp::Start::GaveWay);
        QVERIFY(!second.Window());
        QVERIFY(!second.ExitInstance());
        QCOMPARE(run.folder.Status(), 4);
        QVERIFY(run.boxes.texts().isEmpty());
    }
};

QTEST_MAIN(TransmitWindowTest)
#include "tst_transmit_window.moc"
