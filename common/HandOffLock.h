#pragma once
// One hand-off between editor and transfer tool at a time per program folder. The exchange files
// (wbuffer.bin, Msg.sys, rbuffer.bin) exist once per folder, so a second editor that wrote them
// while a tool runs would change what the first one's tool sends, or what its editor reads back.
// An editor holds the folder's hand-off from before it writes them until its tool has ended and
// the result is read; a transfer tool, however it was started, holds its instance lock while it
// runs. Both are flock locks on files in the folder, so a crash or a kill releases them.
#include <filesystem>

namespace vt {

// The lock file a running transfer tool holds, and the one of an editor's hand-off.
inline constexpr const char* kToolLockName = ".transmit.lock";
inline constexpr const char* kHandOffLockName = ".handoff.lock";

// True while a transfer tool runs for the folder.
bool TransferToolRunning(const std::filesystem::path& folder);

class HandOffLock {
  public:
    HandOffLock() = default;
    ~HandOffLock(); // releases
    HandOffLock(const HandOffLock&) = delete;
    HandOffLock& operator=(const HandOffLock&) = delete;

    // Takes the folder's hand-off; false when another editor holds it or a transfer tool runs
    // for the folder. A folder where no lock file can be made has no one to share it with.
    bool Take(const std::filesystem::path& folder);
    void Release();
    bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace vt
