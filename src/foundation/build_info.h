/*
 * Holds the compile-time constants of this build, with the version texts, display defaults and
 * feature switches, and declares the identification text and the function that composes one.
 */
#pragma once
// Build constants and the build identification text.
#include <QString>

inline constexpr const char* PROGRAM_VERSION_TEXT = "Torvanel Dore LT VER TVL3.EN.3.0.09 13.04.19 PL";
inline constexpr const char* RELEASE_TAG = "EPPNT.HL214";

inline constexpr bool DELKAR_JP_STATE = false;
inline constexpr bool OBRU66_JP_STATE = false;
// Here "mm" is the month, whereas Qt's own date formats write the month as "MM" and read "mm" as
// minutes.
inline constexpr const char* DEFAULT_DISPLAY_DATE_FORMAT = "yyyy/mm/dd";
inline constexpr const char* DEFAULT_DISPLAY_TIME_FORMAT = "hh:mm:ss";
inline constexpr bool DEFAULT_ELK_BLOOD_USED = false;
inline constexpr bool BLOOD_DATA_RECEIVED = false;
inline constexpr bool BLOOD_PRP_DISPLAY = false;
inline constexpr bool BLOOD_MEAN_DISPLAY = false;
inline constexpr bool WAIST_DISPLAY_DEFAULT = true;
inline constexpr bool CHAR_ID_STATE = true;
inline constexpr bool NUVA_USB_MODE = true;

extern QString strBuildIdentificationText;

QString Get_Sub_Software_String();
