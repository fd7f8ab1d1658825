#pragma once
// The sheet entries: every model's page procedure takes the member index, the
// member's measurements up to the chosen one (drawn from the last row) and the
// print flag (-1 the printer, any other value the page picture or, during an
// export run, the export picture).
#include "sheets/engine/sheet_state.h"

#include <cstdint>

namespace platform {
class Recordset;
}

using Sheet_Entry_Function = void (*)(int32_t lngMemberIndex, platform::Recordset& rsMemberMeasure,
                                      int16_t intPrintFlag);

// An entry as the dispatch tables name it.
struct Sheet_Entry {
    const char* name;
    Sheet_Entry_Function run;
};

// The target of an entry: the printer for print flag -1, else the page (page 1
// follows the export rule).
platform::Canvas& Sheet_Entry_Target(Sheet_Page page, int16_t intPrintFlag);

// An entry of a sheet that is not drawn yet: it writes its trace line and notes
// its name on its target, and draws nothing.
void Sheet_Entry_Not_Drawn(const char* name, Sheet_Page page, int16_t intPrintFlag);
