// The form pages' requests at the document: the frame's step and the
// document's action for each of WM_USER + 100 ... + 118.
#include "document/TabWndDoc.h"

void CTabWndDoc::HandlePageRequest(const PageRequest&) {}
