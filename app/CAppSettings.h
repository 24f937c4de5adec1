#pragma once
// The application's settings as the program holds them between the
// database (tb_config) and the preference pages. Values here are the
// defaults a fresh program starts with.

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

struct CAppSettings {
    CString ReturnDir;  // empty after loading: user root + "/data"
    CString PDFOutDir;  // empty after loading: user root + "/data"
    CString ImportDir;  // empty after loading: ReturnDir with "2019" made "2018"
    int LeftPaneSize = kDefaultLeftPaneSize;
    // True once the preparer set the tree's width; until then the tree
    // takes the width its names need.
    bool LeftPaneSizeSet = false;
    // The release whose notice was shown last (the notice shows once per release).
    CString ReleaseNoticeShown;
    bool PdfSameFolder = false;
    CString T1013BName;
    CString T1013BNumber;
    CString T1013GrpID;
    CString T1013GrpName;
    CString T1013RepID;
    CString T1013RepFName;
    CString T1013RepLName;
    CString T1013MailAddr;
    CString T1013RepPhone;
    CString T1013RepFax;
    CString BusinessName;
    int IsCorporation = 0;  // 0 corporation, 1 proprietorship
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPhone;
    CString BusinessPostcode;
    CString BusinessZEdevID;    // EFILER number
    CString BusinessZEdevPswd;  // EFILER password: never logged
    CString BusinessDsntCode;
    COleDateTime BusinessTimeExpiry;  // stored as its whole day count
    int DefContact = 0;
    int DocCtrlNum = 0;
    bool PrintClientLetter = false;

    static constexpr int kDefaultLeftPaneSize = 150;
    static constexpr int kMinLeftPaneSize = 15;  // anything narrower is taken as unset
};

// Where and how the main window was last shown. Ten numbers in the stored
// text; length is the size of the record when it was read back.
struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    struct { LONG x, y; } ptMinPosition;
    struct { LONG x, y; } ptMaxPosition;
    struct { LONG left, top, right, bottom; } rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);
