/*
 * Passes the global Vuvi_ routines on to the back end installed last, handing arguments and
 * results through unchanged. The pointer is looked up on each call and merely borrowed, so a back
 * end must stay alive until another one, or nullptr, is installed. With none installed a routine
 * gives its fixed answer.
 */
#include "platform/vuvi_usb.h"

namespace platform {

namespace {
Vuvi_Backend* gBackend = nullptr;
}

void Vuvi_Set_Backend(Vuvi_Backend* backend) { gBackend = backend; }
Vuvi_Backend* Vuvi_Get_Backend() { return gBackend; }

}  // namespace platform

using platform::Vuvi_Get_Backend;

int32_t Vuvi_CloseAll() { return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->CloseAll() : 1; }
int32_t Vuvi_Open() { return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->Open() : 0; }
int32_t Vuvi_Start(int32_t h) { return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->Start(h) : 0; }

int32_t Vuvi_BRead(int32_t h, int32_t channel, int32_t wait, int16_t block, uint8_t* buffer, int32_t count) {
    return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->BRead(h, channel, wait, block, buffer, count) : 0;
}

int32_t Vuvi_BWrite(int32_t h, int32_t channel, int32_t wait, int16_t block, const uint8_t* buffer, int32_t count) {
    return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->BWrite(h, channel, wait, block, buffer, count) : 0;
}

int32_t Vuvi_GetStatus(int32_t h, int32_t* detail1, int32_t* detail2) {
    // -1 is neither 10 nor 0, so a caller that polls sees a failed transfer and stops waiting.
    return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->GetStatus(h, detail1, detail2) : -1;
}

int32_t Vuvi_Finish(int32_t h) { return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->Finish(h) : 0; }
int32_t Vuvi_Stop(int32_t h) { return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->Stop(h) : 0; }
int32_t Vuvi_Close(int32_t h) { return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->Close(h) : 0; }
// Success is 0 here, so the answer without a back end has to differ.
int32_t Vuvi_SaveCSV(const QByteArray& path, int32_t mode) {
    return Vuvi_Get_Backend() ? Vuvi_Get_Backend()->SaveCSV(path, mode) : -1;
}
