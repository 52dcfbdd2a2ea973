// One hand-off per program folder: while one editor's transfer or a transfer tool holds the
// folder, no other editor may write its exchange files; the folder is free again afterwards.
#include "common/HandOffLock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {
// A transfer tool's instance lock, held as the tool holds it (its own open of the file).
struct RunningTool {
    int fd;
    explicit RunningTool(const std::filesystem::path& folder)
        : fd(::open((folder / vt::kToolLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    ~RunningTool() { ::close(fd); }
};
} // namespace

TEST(HandOffLock, OneTransferPerFolderAndTheFolderFreeAfterIt) {
    enum Holder { OtherEditor, Tool };
    for (Holder holder : {OtherEditor, Tool}) {
        SCOPED_TRACE(holder == Tool ? "a transfer tool runs" : "another editor's transfer");
        vt::test::TempDir home("veltra-handoff");
        vt::test::TempDir elsewhere("veltra-handoff-other");
        {
            vt::HandOffLock first;
            std::unique_ptr<RunningTool> tool;
            if (holder == Tool)
                tool = std::make_unique<RunningTool>(home.Path());
            else
                ASSERT_TRUE(first.Take(home.Path()));
            EXPECT_EQ(vt::TransferToolRunning(home.Path()), holder == Tool);

            vt::HandOffLock second;
            EXPECT_FALSE(second.Take(home.Path()));
            EXPECT_FALSE(second.Held());
            vt::HandOffLock other;
            EXPECT_TRUE(other.Take(elsewhere.Path())) << "another folder is not held";
        }
        EXPECT_FALSE(vt::TransferToolRunning(home.Path()));
        vt::HandOffLock next;
        EXPECT_TRUE(next.Take(home.Path())) << "the folder stays held after the transfer";
        next.Release();
        EXPECT_TRUE(vt::HandOffLock().Take(home.Path())) << "Release kept the folder";
    }
}
