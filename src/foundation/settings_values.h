#pragma once
// The settings globals, one per column of the option tables of Manager_Option.mdb.
// They are loaded at start-up and saved back by the settings windows and at exit
// (database/settings); they live here so that every layer can read them.
#include <QString>
#include <cstdint>

// option_for_country_machine
extern QString strMultiCountry;     // "KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"
inline bool Country_Is(const char* country) { return strMultiCountry == QLatin1String(country); }
extern QString strSelectMachine;    // analyser model
extern QString strApplyBMI;
extern QString strLifeCorderSelect;
extern bool tfSystemDateState;

// option_for_date_time
extern QString strDateFormat;       // display date format, runtime tokens
extern QString strTimeFormat;

// option_for_manager_login: the password and serial number are held as salted hashes
extern QString strManagerID;
extern QString strManagerPassword;
extern QString strManagerSN;

// option_for_serial_port (port 1 the analyser, port 2 the blood-pressure monitor)
extern bool tfUseCardState;
extern bool tfUsedDefaultSetting;
extern int intCom1Port;
extern int intCom2Port;
extern QString strCom1BaudRate;
extern QString strCom2BaudRate;
extern QString strCom1DataBit;
extern QString strCom2DataBit;
extern QString strCom1Parity;
extern QString strCom2Parity;
extern QString strCom1StopBit;
extern QString strCom2StopBit;

// option_for_extra2
extern bool tfCreateInterfaceFile;
extern QString strInterfaceFilePath;  // also the last folder of the folder picker
extern bool tfCreateReceivedDataFile;
extern bool tfProgramAutoRun;
extern bool tfAgeApplyOption;
extern int intUsedIDNumberLength;
extern bool tfAutoUpdateUsed;
extern bool tfNewMemberRegistry;
extern bool tfWaistDisplayState;
extern bool tfOCSConnectionUsed;
extern bool tfCharIDState;

// interface_set
extern bool tfCheckMemberInfoFile;
extern QString strInterfaceReadFilePath;
extern bool tfOptionSaveAndTrans;
extern bool tfCheckMakeMeasureText;
extern bool tfCheckMakeMeasureJPG;
extern bool tfCheckMakeMeasureCSV;
extern bool tfMakeWholeOneFile;
extern bool tfMakeTextFileNameDefault;
extern int intTextFileNameFirstIndex;
extern int intTextFileNameSecondIndex;
extern int intTextFileNameThirdIndex;
extern int intTextFileNameFourthIndex;
extern int intTextFileNameFifthIndex;
extern int intTextFileNameFirstSep;
extern int intTextFileNameSecondSep;
extern int intTextFileNameThirdSep;
extern int intTextFileNameFourthSep;
extern int intResultTextFileSep;
extern int intIDFormat;
extern QString strUserDefineChar;
extern QString strResultTextFileManualSep;
extern QString strInterfaceWriteFilePath;

// option_for_eachform
extern uint8_t byteSearchMemberOption;
extern bool tfLifeCorder15Day;
extern bool tfResultPrintColor;
extern bool tfResultPaperNormal;
extern bool tfResultFirstPrint;
extern bool tfResultSecondPrint;
extern bool tfResultThirdPrint;
extern bool tfResultLifeCorderPrint;
extern int lngResultUpDownMargin;
extern int lngResultLeftRightMargin;
extern bool tfProgramFirstRun;
extern bool tfWeightGraphDisplay;
extern bool tfPBFGraphDisplay;
extern bool tfSLMGraphDisplay;
extern bool tfMBFGraphDisplay;
extern bool tfLBMGraphDisplay;
extern bool tfTBWGraphDisplay;
extern bool tfBMRGraphDisplay;
extern bool tfWHRGraphDisplay;
extern bool tfRunoWHRVSRDisplay;
extern bool tfBloodDataReceived;
extern bool tfBloodPRPDisplay;
extern bool tfBloodMeanDisplay;
extern bool tfOmreRunoDisplay;
extern bool tfViewNUVAUSBMode;
extern bool tfUseNUVAUSBMode;
extern bool tfNUVAUSBSaveType;

// backup_dbfile_option2
extern QString strDBBackupAutoDate;  // ISO date "yyyy-MM-dd"
extern QString strDBBackupType;
extern QString strDBBackupSelectFile;
extern QString strDBBackupFolder;
extern bool tfUseMsExcel;
extern QString strUseLog;            // trace categories, one digit each
extern bool tfResultPaperA4PaperState;
extern int intUseBarcode;
