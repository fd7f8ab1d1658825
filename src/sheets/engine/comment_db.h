#pragma once
// The comment database PyranoComment.mdb of the DATABASE folder: the longer
// texts of the sheets (fixed remarks, body-type, segmental, visceral-fat,
// waist-hip and abdominal comments, the OMRE 414 comments), read by number.
// The sheet window opens it while it is loaded, an export run while it draws;
// opens and closes nest, so the database stays open until the last user closes
// it. The lookups only read; each returns the trimmed text, or "" for a missing
// row, a Null text, a country without a table or any failure (logged).
#include <QString>

#include <cstdint>

namespace platform {
class Database;
}

// The connection while the database is open (not open otherwise).
extern platform::Database dbPyranoComment;

// Opens the database (the first open of a nesting); on a failure a message names
// the file and the error and an error-log row is written. An empty file, one
// without any comment table, and one that does not open with the comment
// database's key (damaged) are failures that say so.
void Pyrano_Comment_DataBase_Open();
// Closes it when the last open is closed; closing what is not open does nothing.
void Pyrano_Comment_DataBase_Close();

// Fixed comment `fixed_index_num` of the country's table: JAPAN fixed_comment,
// KOREA delkar_fixed_comment, CHINA and GERMAN dp_fixed_comment, ENGLISH
// dp_fixed_comment_poland.
QString Get_DP_SECOND_FIXED_COMMENT(int16_t fixed_index_num);
// Visceral-fat level comment (pyrano_comment) in every country.
QString Get_DP_WHR_LEVEL_COMMENT(int16_t mvf_level_count);
// Waist-hip sentence part (pyrano_whr_comment) in every country.
QString Get_DP_WHR_SECOND_COMMENT(int16_t whr_level_count);
// Abdominal-fat comment: KOREA delkar_abdominal_fat_comment by abd_index, the
// sentence (abd_comment) when `intCommentFlag` is -1, else the short judgement
// (abd_judge); CHINA, ENGLISH and GERMAN dp_abdominal_fat_comment by whr_level_count.
QString Get_DP_Abodominal_Fat_FIXED_COMMENT(int16_t intLevel, int16_t intCommentFlag);
// OMRE 414 comment (omre414_comment) in every country; the sheets pass source 0.
QString Load_Comment_String(int16_t comment_number, int16_t intSource);
// Body-type comment: JAPAN body_fat, KOREA and CHINA body_type, ENGLISH
// body_type_poland, GERMAN body_type_eng.
QString Get_Body_Fat_TYPE_DP_Judge_Comment(int16_t body_index);
// Segmental growth-grade comment: JAPAN part_judge, KOREA, CHINA and GERMAN
// segmental_assessment, ENGLISH segmental_assessment_poland.
QString Get_Part_DP_Judge_Comment(int16_t part_judge_num);
