#pragma once
// Holds even root to file modes: CI runs the tests as root.
// Threads started later inherit this.
void holdToFilePermissions();
