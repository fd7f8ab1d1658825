#pragma once
// Where the record dispatcher hands a one-field record: the reply codes of a
// running member or logo transfer, and the machine-state reports of the models
// that send them (the machine states in control/machine_states).
#include "devicelink/decode/link_models.h"

#include <QString>

// The reply-code rules of the model's group in the present link state.
void Transfer_Reply_Code_Rules(Link_Model_Group group, const QString& field);
// A state field of the NUVA group ("ME", or an "A" answer), after its transfer replies.
void NUVA_Group_State_Record(const QString& field);
// One of the "M" state codes of PLUSOMRE 414 and RUNO 627 (the field upper-cased).
void Omre_Machine_State_Code(const QString& field);
// A TRELLIMAR 520 state field (it contains "SI").
void TM520_Analysis_Machine_State_Protocol(const QString& field);
