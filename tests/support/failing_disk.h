#pragma once
// A disk that fails under the database files: while a Failing_Disk is in
// scope, the files the engine opens below `folder` go through a file layer of
// the test (over the program's, `platform::Database_File_Layer`) that answers
// chosen writes with a failure: SQLITE_FULL for a full disk, SQLITE_IOERR_WRITE
// for an I/O error. Only files opened from then on go through it: a test closes
// the databases it keeps open first (All_Database_Closing, Database_Release_Idle).
#include <QString>

class Failing_Disk {
public:
    explicit Failing_Disk(const QString& folder);
    ~Failing_Disk();
    Failing_Disk(const Failing_Disk&) = delete;
    Failing_Disk& operator=(const Failing_Disk&) = delete;

    // From the `from`-th write below the folder on (1: the next one), `count`
    // writes fail with `code` (-1: every one until Free).
    void Fail(int code, int from = 1, int count = -1);
    // Writes go through again (room on the disk once more).
    void Free();
    // Writes answered with the failure since Fail.
    int Failures() const;
};
