#pragma once
// Loading and saving of the settings globals (foundation/settings_values), one per
// column of the option tables of Manager_Option.mdb.
#include "foundation/settings_values.h"
#include "platform/dao.h"

#include <QString>
#include <cstdint>

// Mode 3 loads every option table into the globals; mode 2 runs one update
// statement whose values are bound parameters; any other mode only opens and
// closes the file. True when the whole call ran without an error.
bool System_Manager_Option_Table_Handling(int mode, const QString& statement = QString(),
                                          const platform::DbParams& params = {});

// The defaults of the country, date/time, serial-port and extra settings.
void Setup_All_System_Manager_Option_Variable_Default_Value();

// The savers of exit: the per-window choices and the interface settings.
void Update_SystemManager_Option_For_EachForm_Variable();
void Update_InterFace_Setting();
