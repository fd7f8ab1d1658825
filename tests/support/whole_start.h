#pragma once
// What a start finds of the files a power cut left: checks shared by the
// power-cut tests.
#include <QString>

#include <map>

// A new start on the files as they are: the install folder's check and the
// database check pass without a message, every database file below the install
// folder (backups too) opens with its key and passes its integrity check,
// none was set aside as damaged, and the databases open.
void Expect_Whole_Start();

// Every table of the database file at `path` with its rows, as text by table name.
std::map<QString, QString> Table_Dump(const QString& path);
