#pragma once
// The end of a received measurement's decoding: save, display, sound, the
// blood-pressure wait and the after-save steps when it was decoded and is to
// be kept; the message for an unregistered member; and the reply to the
// analyser, positive unless the decoding or the save failed.
#include "devicelink/decode/measure_decoder.h"

#include <cstdint>

// Failed records of the QMT group answered with a request to send again, in a
// row; 0 to 3.
extern int16_t intQMTErrorReplyCount;

void Measure_Decode_Completion(Measure_Decode_Marks& marks);
// "Do measurement after member registration." for every model but NUVA and NUVEK.
void Unregistered_Member_Prompt();
// The reply to a measurement record by the model setting and the outcome.
void Measure_Reply_To_Analyser(bool failed);
