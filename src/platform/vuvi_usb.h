#pragma once
// The pedometer maker's USB library: the ten routines the program calls, under
// their names and with the results the callers rely on. There is no driver for
// the real pedometer here; each routine hands its call to the installed back end.
// The one back end is the simulated pedometer of platform/vuvi_simulator.h.
// Without a back end the routines act as the library does with no pedometer
// plugged in: Vuvi_Open gives 0 and every other call fails.
//
// A handle is a 32-bit value, 0 for none. Block numbers: 0 the info block (248
// bytes), 4 the member block the upload writes (248 bytes), day d (from 1) block
// 3d + 7 (744 bytes). All calls come from the user-interface thread.
#include <QByteArray>

#include <cstdint>

namespace platform {

// What a back end answers for each routine; the meanings are those of the
// routines below.
class Vuvi_Backend {
public:
    virtual ~Vuvi_Backend() = default;
    virtual int32_t CloseAll() = 0;
    virtual int32_t Open() = 0;
    virtual int32_t Start(int32_t handle) = 0;
    virtual int32_t BRead(int32_t handle, int32_t channel, int32_t wait, int16_t block, uint8_t* buffer,
                          int32_t count) = 0;
    virtual int32_t BWrite(int32_t handle, int32_t channel, int32_t wait, int16_t block, const uint8_t* buffer,
                           int32_t count) = 0;
    virtual int32_t GetStatus(int32_t handle, int32_t* detail1, int32_t* detail2) = 0;
    virtual int32_t Finish(int32_t handle) = 0;
    virtual int32_t Stop(int32_t handle) = 0;
    virtual int32_t Close(int32_t handle) = 0;
    virtual int32_t SaveCSV(const QByteArray& path, int32_t mode) = 0;
};

// Installs the back end the routines use (not owned; nullptr for none).
void Vuvi_Set_Backend(Vuvi_Backend* backend);
Vuvi_Backend* Vuvi_Get_Backend();

}  // namespace platform

// Closes every open handle.
int32_t Vuvi_CloseAll();
// The handle of the connected pedometer; 0 when none is connected.
int32_t Vuvi_Open();
// Non-zero: the pedometer is ready for transfers.
int32_t Vuvi_Start(int32_t handle);
// Non-zero: the read was accepted. With wait 0 the buffer holds the `count`
// bytes of `block` on return; with wait -1 once Vuvi_GetStatus reports 0.
int32_t Vuvi_BRead(int32_t handle, int32_t channel, int32_t wait, int16_t block, uint8_t* buffer, int32_t count);
// Non-zero: the write of `count` bytes into `block` was accepted; its completion
// is polled with Vuvi_GetStatus.
int32_t Vuvi_BWrite(int32_t handle, int32_t channel, int32_t wait, int16_t block, const uint8_t* buffer,
                    int32_t count);
// 10 while a transfer runs, 0 once it has completed, any other value when it
// failed. The two outputs carry library details nobody reads (may be null).
int32_t Vuvi_GetStatus(int32_t handle, int32_t* detail1, int32_t* detail2);
// Ends a successful exchange; aborts one after a failure; releases a handle.
int32_t Vuvi_Finish(int32_t handle);
int32_t Vuvi_Stop(int32_t handle);
int32_t Vuvi_Close(int32_t handle);
// 0 when the library has written the connected pedometer's data as a CSV file at
// `path` (the file name in the system's file-name encoding, QFile::encodeName).
int32_t Vuvi_SaveCSV(const QByteArray& path, int32_t mode);
