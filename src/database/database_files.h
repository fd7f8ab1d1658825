#pragma once
// The database files: check, creation, upgrade, opening and closing.

// Creates or upgrades every database file and loads the option tables into the
// settings globals. False when a file could not be created.
bool Checking_The_DataBase_File();
void All_Database_Openning();
void All_Database_Closing();
