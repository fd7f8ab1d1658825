#include "database/database_files.h"

#include "foundation/logs.h"

bool Checking_The_DataBase_File() {
    Fill_LogSave("FUNCTIOM", "Checking_The_DataBase_File", 4);
    return true;
}

void All_Database_Openning() { Fill_LogSave("FUNCTIOM", "All_Database_Openning", 4); }

void All_Database_Closing() { Fill_LogSave("FUNCTIOM", "All_Database_Closing", 4); }
