#include "foundation/build_info.h"

#include "foundation/logs.h"

QString strBuildIdentificationText;

QString Get_Sub_Software_String() {
    Fill_LogSave("FUNCTIOM", "Get_Sub_Software_String", 4);
    return QString("[") + RELEASE_TAG + "]";
}
