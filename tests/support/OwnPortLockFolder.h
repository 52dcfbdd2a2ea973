#pragma once
// The lock folder of a test run, handed from a test process to the test programs it starts (the
// tests' build of the transfer tool, the port probe) in this variable. The shipped programs
// never read it: only programs that link OwnPortLockFolder.cpp do.
namespace vt::test {
inline constexpr const char* kPortLockFolderVariable = "VELTRA_PORT_LOCK_DIR";
} // namespace vt::test
