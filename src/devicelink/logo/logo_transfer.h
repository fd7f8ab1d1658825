#pragma once
// Sending the logo drawn in the logo editor to the analyser, in the format of
// the analyser's family: the DP models take the bitmap file itself, the QALM
// family packed pixels in one of three packet variants (two steps, a single
// packet, the TRELLIMAR 520 stream), the QMT group a start frame and a plain
// byte stream. The DP and QALM families run under link state 2 and are moved
// on by the analyser's replies (Logo_Transfer_Reply_Code_Rules); the QMT
// stream runs from start to end in its call.
#include "devicelink/decode/link_models.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The step within a transfer: 0 started, 1 picture out, 2 end frame out (DP).
extern uint8_t byteLogoTransStep;
// The packet bytes prepared by a QALM-family start, as "&H" texts, sent by its data step.
extern QStringList strLogoTransBytes;
// The transfer's pauses are multiplied by this (tests set 0).
extern double dblLogoTransWaitScale;

// The logo canvas picQALMSeriesLogo: "Logo.BMP" at the model's logo size, read
// pixel by pixel by the QALM and QMT families (set by the transfer window's load).
extern QImage imgLogoTransCanvas;

// What the transfer shows: the status text and the progress bar of the window
// (set by the window while it is loaded). Nothing happens while unset.
extern std::function<void(const QString&)> Logo_Trans_Status_View;
extern std::function<void(bool visible, int maximum, int value)> Logo_Trans_Progress_View;
// Turns the window's send button on or off.
extern std::function<void(bool enabled)> Logo_Trans_Send_Enabled;

enum class Logo_Family { None, DP, QalmTwoStep, QalmSinglePacket, Trellimar, QMT };
Logo_Family Logo_Family_Of(const QString& model);
// True for DELKAR DORE, PYRANO DORE and DELKAR DORE II.
bool Link_Model_Is_DP_Logo(const QString& model);
// The analyser's logo size in pixels (244 x 62 for the DP models and VESTRA 730 DORE).
QSize Logo_Trans_Size(const QString& model);

// The canvas as packed bytes: rows from the top, 8 pixels a byte, first pixel in
// the top bit. A bit is 1 for a black pixel (red component 0), or with
// `whiteIsOne` for a pixel whose red component is not 0.
QByteArray Logo_Picture_Bytes(const QImage& canvas, bool whiteIsOne);
QStringList Get_HEX_LogoBMP_File_Send_To_Machine_QALMSeries(bool whiteIsOne);
QString Get_HEX_LogoBMP_File_Send_To_Machine_OBRU_MIRDA_TENBRIA();

// The family of strSelectMachine, as the window's send button starts it.
void cmdTransLogoFile_Click();

// DP family.
void Send_Logo_Data_Trans();
bool Start_LogoBMP_File_Send_To_Machine();
bool Logo_File_Trans_Machine_State_OK();
bool Complete_LogoBMP_File_Send_To_Machine();
// QALM family.
bool QALM_SERIES_LOGO_Trans();
void Start_QALMS_LogoBMP_File_Send_To_Machine();
void Trans_Convert_Image_Info(const QStringList& items);
void Complete_QALM_SERIES_LogoBMP_File_Send_To_Machine();
bool HOMU_Send_Logo_Data_Trans();
bool Start_HOMU_LogoBMP_File_Send_To_Machine();
void Trans_Convert_TM520_Image_Info(const QStringList& items);
// QMT group.
void Send_Logo_Data_Trans_QMT();

// The reply codes of a logo transfer (link state 2) for the model's group.
void Logo_Transfer_Reply_Code_Rules(Link_Model_Group group, const QString& field);
