#pragma once
// Tests run as root in CI, and root writes through a read-only mode. Dropping the two
// capabilities that let it do so holds the test process to file modes as an ordinary user is,
// so the read-only roads run everywhere. Threads started later inherit this.
void holdToFilePermissions();
