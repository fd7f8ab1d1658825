/*
 * Defines the flags by which windows report that they are open or how they ended; all start false,
 * so an unopened window reads as closed.
 */
#include "foundation/window_flags.h"

bool tfNewMemberInfoWindowOpen = false;
bool tfNewMemberInserted = false;
bool tfDuplicateMemberWindowOpen = false;
bool tfMeasureResultWindowOpen = false;
bool tfManagerOptionWindowOpen = false;
bool tfVuviDataWindowOpen = false;
bool tfSelectLifeCorderMemberWindowOpen = false;
bool tfUsedMemberLifeCorderCpuNoWindowOpen = false;
bool tfLifeCorderDataViewWindowOpen = false;
bool tfResultPaperOptionWindowOpen = false;
bool tfLogoMakerWindowOpen = false;
bool tfManagerPasswordState = false;
