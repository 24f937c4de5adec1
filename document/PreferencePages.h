#pragma once
// The preference sheet "Preference Configuration" (60015): its pages,
// control ids and input rules, and the checks that need no window. The
// values travel in PreferenceAnswers (DocumentDialogs.h); the window layer
// builds the pages from what is here.

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

constexpr UINT IDS_PREFERENCE_SHEET = 60015;
constexpr UINT IDS_DEFAULT_FOLDER_PAGE = 60014;
constexpr UINT IDS_TAX_PREPARER_PAGE = 60031;
constexpr UINT IDS_REPRESENTATIVE_PAGE = 60054;
constexpr const char* kSpecifyDefaultFolder = "Please specify the default folder information.";

// Page templates.
constexpr UINT IDD_CONFIG_DEFAULT_FOLDER = 1417;
constexpr UINT IDD_CONFIG_ZEDEV_INFO = 1429;
constexpr UINT IDD_CONFIG_T1013_INFO = 1475;

// Controls of the default-folder page.
enum ConfigFolderControl : int {
    IDC_RETURN_FOLDER = 1852,
    IDC_PDF_FOLDER = 1854,
    IDC_PDF_SAME_FOLDER = 2024,
};
// Controls of the tax-preparer page.
enum ConfigZedevControl : int {
    IDC_BUSINESS_NAME = 1923,
    IDC_CORPORATION = 1925,     // radio pair: 0 Corporation,
    IDC_PROPRIETORSHIP = 1926,  //             1 Proprietorship
    IDC_BUSINESS_ADDR = 1924,
    IDC_BUSINESS_CITY = 1856,
    IDC_BUSINESS_PROV = 1857,
    IDC_BUSINESS_POSTCODE = 1858,
    IDC_BUSINESS_PHONE = 1927,
    IDC_DISCOUNTER_CODE = 1855,
    IDC_EFILER_NUMBER = 1921,
    IDC_EFILER_PASSWORD = 1928,
    IDC_CONTACT_PREPARER = 1918,  // radio pair: 0 Contact tax preparer,
    IDC_CONTACT_CLIENT = 1920,    //             1 Contact Client
    IDC_EXPIRY_DATE = 1922,
    IDC_PRINT_CLIENT_LETTER = 2014,
};
// Controls of the representative page.
enum ConfigT1013Control : int {
    IDC_T1013_BNUMBER = 2006,
    IDC_T1013_BNAME = 1857,
    IDC_T1013_GROUP_ID = 2007,
    IDC_T1013_GROUP_NAME = 2008,
    IDC_T1013_REP_ID = 2009,
    IDC_T1013_FIRST_NAME = 2010,
    IDC_T1013_LAST_NAME = 2011,
    IDC_T1013_MAIL_ADDR = 1858,
    IDC_T1013_PHONE = 2012,
    IDC_T1013_FAX = 2013,
};

// Input rules of the edits (the postal code and telephone edits carry
// their own shapes): "#" a digit.
constexpr const char* kExpiryDateMask = "####/##/##";
constexpr int kBusinessNumberDigits = 9;
constexpr int kGroupIdLength = 5;
constexpr int kRepIdLength = 7;

// The default-folder page's OK: an empty return folder gets the warning
// and the sheet stays open (false); the PDF folder may be empty.
bool AcceptDefaultFolders(const CString& returnDir);

// The EFILER number and password when the preparer leaves their fields: a
// value that filing would refuse (other than an empty one, which the
// start-up notice asks for) gets the message that says the rule; false then.
bool CheckEfilerNumber(const CString& number);
bool CheckEfilerPassword(const CString& password);

// The expiry date as the page shows it, "yyyy/MM/dd"; the unset (zero)
// date shows empty.
CString FormatExpiryDate(const COleDateTime& date);
// "yyyy/MM/dd" (or its eight digits) to a date; empty is the unset date.
// False, date unchanged, for a day that does not exist.
bool ParseExpiryDate(const CString& text, COleDateTime& date);

// The letters and digits of a stored masked text ("(613)-5551234" ->
// "6135551234"), to put back into the mask's places.
CString MaskPlaces(const CString& text);
