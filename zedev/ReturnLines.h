#pragma once
// All return lines of one person in one pass: every form writes its own
// lines (the forms' WriteNetfile through the CNetfileGenObj visitor), then
// the writer adds the lines no single form owns, derived from the T1 and
// from the forms present. Each line goes to the pass's XML stream, segment
// stream and collected-line map (platform/forms/NetfileLines.h).

#include "platform/forms/NetfileGenObjParamStru.h"
#include "platform/forms/NetfileLines.h"
#include "platform/mfc/Types.h"

class CIndividualTaxData2004;

// flags bit 1 set: line 49000 is not written. The forms receive the
// record's own flags.
void WriteReturnLines(CIndividualTaxData2004& person, BYTE flags, NetfileGenObjParamStru& param);

// The multiple-jurisdiction lines: for each of the four code tables, once
// a form wrote one of its codes, the codes of the federal entry and of the
// provinces the business income is allocated to. Residents only.
void WriteT2203ProvinceLines(CIndividualTaxData2004& person, NetfileGenObjParamStru& param);

// Whole dollars with an "at least one" floor: a value below -0.5 by at
// least 0.009 is x - 0.5 truncated; a value of at least 1 (or within 0.009
// under it) is x + 0.5 truncated; everything else, zero included, is 1.
int32_t RoundWholeAmount(double x);
