/*
 * Gives each program setting its storage and its starting value, which holds until another value
 * is loaded into it. The globals are plain variables, read and written directly, so nothing here
 * checks a new value. A setting needs its extern line in the header and a definition of the same
 * type here, or the program does not link. The QString ones are built before main in no fixed
 * order against other source files, so no static initialiser elsewhere may read them.
 */
#include "foundation/settings_values.h"

#include "foundation/build_info.h"

// Country_Is compares this text exactly, so case and blanks count. With this country and the EZA
// 461 below, the feet-inch forms of foundation/units apply to a member kept in pounds.
QString strMultiCountry = "ENGLISH";
QString strSelectMachine = "EZA 461";
QString strApplyBMI = "EXTERNAL";
QString strLifeCorderSelect = "VANTU";
bool tfSystemDateState = false;

QString strDateFormat = DEFAULT_DISPLAY_DATE_FORMAT;
QString strTimeFormat = DEFAULT_DISPLAY_TIME_FORMAT;

QString strManagerID;
QString strManagerPassword;
QString strManagerSN;

bool tfUseCardState = false;
bool tfUsedDefaultSetting = true;
int intCom1Port = 1;
int intCom2Port = 2;
QString strCom1BaudRate = "38400";
QString strCom2BaudRate = "1200";
QString strCom1DataBit = "8";
QString strCom2DataBit = "8";
QString strCom1Parity = "N";
QString strCom2Parity = "E";
QString strCom1StopBit = "1";
QString strCom2StopBit = "2";

bool tfCreateInterfaceFile = false;
QString strInterfaceFilePath;
bool tfCreateReceivedDataFile = false;
bool tfProgramAutoRun = false;
bool tfAgeApplyOption = false;
int intUsedIDNumberLength = 20;
bool tfAutoUpdateUsed = false;
bool tfNewMemberRegistry = false;
bool tfWaistDisplayState = true;
bool tfOCSConnectionUsed = false;
bool tfCharIDState = true;

bool tfCheckMemberInfoFile = false;
QString strInterfaceReadFilePath;
bool tfOptionSaveAndTrans = false;
bool tfCheckMakeMeasureText = false;
bool tfCheckMakeMeasureJPG = false;
bool tfCheckMakeMeasureCSV = false;
bool tfMakeWholeOneFile = false;
bool tfMakeTextFileNameDefault = true;
int intTextFileNameFirstIndex = 1;
int intTextFileNameSecondIndex = 2;
int intTextFileNameThirdIndex = 3;
int intTextFileNameFourthIndex = 0;
int intTextFileNameFifthIndex = 0;
int intTextFileNameFirstSep = 2;
int intTextFileNameSecondSep = 2;
int intTextFileNameThirdSep = 0;
int intTextFileNameFourthSep = 0;
int intResultTextFileSep = 0;
int intIDFormat = 20;
QString strUserDefineChar;
QString strResultTextFileManualSep;
QString strInterfaceWriteFilePath;

uint8_t byteSearchMemberOption = 0;
bool tfLifeCorder15Day = true;
bool tfResultPrintColor = true;
bool tfResultPaperNormal = true;
bool tfResultFirstPrint = true;
bool tfResultSecondPrint = true;
bool tfResultThirdPrint = true;
bool tfResultLifeCorderPrint = true;
int lngResultUpDownMargin = 0;
int lngResultLeftRightMargin = 0;
bool tfProgramFirstRun = true;
// These eight flags stand in the same order as the eight graph check boxes in
// window_caption_tables.cpp; the first three start switched on.
bool tfWeightGraphDisplay = true;
bool tfPBFGraphDisplay = true;
bool tfSLMGraphDisplay = true;
bool tfMBFGraphDisplay = false;
bool tfLBMGraphDisplay = false;
bool tfTBWGraphDisplay = false;
bool tfBMRGraphDisplay = false;
bool tfWHRGraphDisplay = false;
bool tfRunoWHRVSRDisplay = false;
bool tfBloodDataReceived = false;
bool tfBloodPRPDisplay = false;
bool tfBloodMeanDisplay = false;
bool tfOmreRunoDisplay = false;
bool tfViewNUVAUSBMode = true;
bool tfUseNUVAUSBMode = true;
bool tfNUVAUSBSaveType = true;

// Starts as a real date rather than an empty text, so it parses in its yyyy-MM-dd form before a
// stored value is loaded.
QString strDBBackupAutoDate = "1899-01-01";
QString strDBBackupType = "0";
QString strDBBackupSelectFile = "0000000";
QString strDBBackupFolder;
bool tfUseMsExcel = true;
QString strUseLog = "0000";
bool tfResultPaperA4PaperState = true;
int intUseBarcode = 0;
