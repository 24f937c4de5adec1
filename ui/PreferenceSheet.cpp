#include "ui/PreferenceSheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/PreferencePages.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"

namespace {
constexpr UINT IDS_FIELD_NEEDS_SLASH_DATE = 62905;

template <class W>
W* Named(W* widget, int id, const char* fieldName) {
    SetDlgItemId(widget, id);
    widget->setProperty("pwFieldName", QString::fromUtf8(fieldName));
    return widget;
}

QLabel* Heading(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

QLineEdit* TextEdit(int id, const char* fieldName) { return Named(new QLineEdit, id, fieldName); }

template <class E>
E* EditOf(int id, const char* fieldName) {
    return Named(new E, id, fieldName);
}

CNumberEdit* NumberEdit(int id, const char* fieldName, int digits) {
    auto* edit = EditOf<CNumberEdit>(id, fieldName);
    edit->SetMaxDigits(digits);
    return edit;
}

CMaxLengthEdit* MaxLengthEdit(int id, const char* fieldName, int length) {
    auto* edit = EditOf<CMaxLengthEdit>(id, fieldName);
    edit->SetMaxLength(length);
    return edit;
}

CMaskEdit* MaskEdit(int id, const char* fieldName, const char* mask) {
    auto* edit = EditOf<CMaskEdit>(id, fieldName);
    edit->SetMask(mask);
    return edit;
}

// A pair of radio buttons in a group: index 0 and 1.
QWidget* RadioPair(QWidget* owner, const char* title, int firstId, const char* first, int secondId,
                   const char* second) {
    auto* box = new QGroupBox(QString::fromUtf8(title));
    auto* row = new QHBoxLayout(box);
    auto* a = Named(new QRadioButton(QString::fromUtf8(first)), firstId, title);
    auto* b = Named(new QRadioButton(QString::fromUtf8(second)), secondId, title);
    auto* group = new QButtonGroup(owner);
    group->addButton(a, 0);
    group->addButton(b, 1);
    row->addWidget(a);
    row->addWidget(b);
    row->addStretch(1);
    return box;
}

// The masked edit of that id; null (the exchange failed) for another control.
CMaskEdit* PrepareMaskEdit(CDataExchange* pDX, int id) {
    QWidget* control = pDX->PrepareCtrl(id);
    auto* edit = dynamic_cast<CMaskEdit*>(control);
    if (!edit && control) pDX->Fail(control);
    return edit;
}

// A masked edit exchanged as its text ("(613)-5551234", "K1A 0B1"); an
// edit with nothing typed is the empty text.
void DDX_MaskedText(CDataExchange* pDX, int id, CString& value) {
    CMaskEdit* edit = PrepareMaskEdit(pDX, id);
    if (!edit) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->SetData(MaskPlaces(value));
        return;
    }
    CString text = edit->GetData().IsEmpty() ? CString() : FromQStringLossy(edit->text());
    if (pDX->Storing()) value = text;
}

// The expiry date in its "yyyy/MM/dd" mask; nothing typed is the unset date.
void DDX_ExpiryDate(CDataExchange* pDX, int id, COleDateTime& value) {
    CMaskEdit* edit = PrepareMaskEdit(pDX, id);
    if (!edit) return;
    if (!pDX->m_bSaveAndValidate) {
        edit->SetData(MaskPlaces(FormatExpiryDate(value)));
        return;
    }
    COleDateTime parsed = value;
    if (!ParseExpiryDate(FromQStringLossy(edit->displayText()), parsed)) {
        AfxMessageBoxF(IDS_FIELD_NEEDS_SLASH_DATE, MB_OK | MB_ICONEXCLAMATION,
                       FromQStringLossy(FieldNameOf(edit)).c_str());
        pDX->Fail(edit);
        return;
    }
    // An unset date stays as it was given.
    if (FormatExpiryDate(parsed).IsEmpty() && FormatExpiryDate(value).IsEmpty()) return;
    if (pDX->Storing()) value = parsed;
}

void DDX_Bool(CDataExchange* pDX, int id, bool& value) {
    int checked = value ? 1 : 0;
    DDX_Check(pDX, id, checked);
    if (pDX->Storing()) value = checked == 1;
}

// A radio pair: none checked keeps the value.
void DDX_Pair(CDataExchange* pDX, int id, int& value) {
    int chosen = value;
    DDX_Radio(pDX, id, chosen);
    if (pDX->Storing() && chosen >= 0) value = chosen;
}

CString Title(UINT id) { return LoadString(id); }

// A page's heading over its labelled controls in two columns.
class PageGrid {
public:
    PageGrid(QWidget* page, const char* heading) : m_layout(new QVBoxLayout(page)), m_grid(new QGridLayout) {
        m_layout->addWidget(Heading(heading));
        m_layout->addLayout(m_grid);
        m_layout->addStretch(1);
        // The controls take the room the labels leave, and an edit is
        // never squeezed below a name's or an address's width by a long label.
        m_grid->setColumnStretch(1, 1);
    }
    void Add(const char* label, QWidget* control) {
        if (qobject_cast<QLineEdit*>(control)) control->setMinimumWidth(220);
        m_grid->addWidget(new QLabel(QString::fromUtf8(label)), m_row, 0);
        m_grid->addWidget(control, m_row++, 1);
    }
    void AddWide(QWidget* control) { m_grid->addWidget(control, m_row++, 0, 1, 2); }

private:
    QVBoxLayout* m_layout;
    QGridLayout* m_grid;
    int m_row = 0;
};
}  // namespace

// ---- default folders

CConfigDefaultFolderPpg::CConfigDefaultFolderPpg(UINT titleId, const CString& returnDir, const CString& pdfDir,
                                                 bool pdfSameFolder)
    : CPropertyPage(IDD_CONFIG_DEFAULT_FOLDER, Title(titleId)),
      m_returnDir(returnDir),
      m_pdfDir(pdfDir),
      m_pdfSameFolder(pdfSameFolder) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading("Config default file folder to store files used by Pennywhistle"));
    auto folder = [&](int id, const char* label, const char* title) {
        layout->addWidget(new QLabel(QString::fromUtf8(label)));
        auto* chooser = new CFileEditCtrl;
        FileDialogRequest request;
        request.kind = FileDialogKind::Folder;
        request.title = title;
        chooser->SetRequest(request);
        Named(chooser->Edit(), id, title);
        layout->addWidget(chooser);
    };
    folder(IDC_RETURN_FOLDER, "1) File folder to store your tax return (.r19) files. ", "Tax return folder");
    folder(IDC_PDF_FOLDER, "2) File folder to store your printable tax form document (.pdf) files.", "PDF folder");
    layout->addWidget(Named(
        new QCheckBox("Pdf file will be saved in the same folder as the tax return (.r19) file."),
        IDC_PDF_SAME_FOLDER, "Pdf file in the return's folder"));
    layout->addStretch(1);
}

void CConfigDefaultFolderPpg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_RETURN_FOLDER, m_returnDir);
    DDX_Text(pDX, IDC_PDF_FOLDER, m_pdfDir);
    DDX_Bool(pDX, IDC_PDF_SAME_FOLDER, m_pdfSameFolder);
}

BOOL CConfigDefaultFolderPpg::OnApply() { return AcceptDefaultFolders(m_returnDir) ? TRUE : FALSE; }

// ---- tax preparer

CConfigZedevInfoPpg::CConfigZedevInfoPpg(UINT titleId, const CString& businessName, int businessType,
                                         const CString& address, const CString& city, const CString& province,
                                         const CString& postcode, const CString& phone, const CString& efilerNumber,
                                         const CString& efilerPassword, const CString& discounterNumber,
                                         const COleDateTime& expiry, int contactMethod, bool printClientLetter)
    : CPropertyPage(IDD_CONFIG_ZEDEV_INFO, Title(titleId)),
      m_businessName(businessName),
      m_businessType(businessType),
      m_address(address),
      m_city(city),
      m_province(province),
      m_postcode(postcode),
      m_phone(phone),
      m_efilerNumber(efilerNumber),
      m_efilerPassword(efilerPassword),
      m_discounterNumber(discounterNumber),
      m_expiry(expiry),
      m_contactMethod(contactMethod),
      m_printClientLetter(printClientLetter) {
    PageGrid grid(this, "Config Tax Preparer and/or EFiler Default Information");
    auto add = [&](const char* label, QWidget* control) { grid.Add(label, control); };
    add("Name of business", TextEdit(IDC_BUSINESS_NAME, "Name of business"));
    grid.AddWide(RadioPair(this, "EFiler business type", IDC_CORPORATION, "Corporation", IDC_PROPRIETORSHIP,
                           "Proprietorship"));
    add("Address", TextEdit(IDC_BUSINESS_ADDR, "Address"));
    add("City", TextEdit(IDC_BUSINESS_CITY, "City"));
    add("Province", TextEdit(IDC_BUSINESS_PROV, "Province"));
    add("Postal code", EditOf<CPostcodeEdit>(IDC_BUSINESS_POSTCODE, "Postal code"));
    add("Phone (xxx)-xxxxxxx", EditOf<CAreaCodePhoneEdit>(IDC_BUSINESS_PHONE, "Phone"));
    add("Discounter Registration Number", TextEdit(IDC_DISCOUNTER_CODE, "Discounter Registration Number"));
    auto* number = TextEdit(IDC_EFILER_NUMBER, "EFiler Number");
    add("EFiler Number", number);
    // The EFILER password is a secret: never shown in clear.
    auto* password = TextEdit(IDC_EFILER_PASSWORD, "EFiler Password");
    password->setEchoMode(QLineEdit::Password);
    add("EFiler Password", password);
    // Filing's rule for both, said when the preparer leaves the field.
    QObject::connect(number, &QLineEdit::editingFinished, number,
                     [number] { CheckEfilerNumber(CString(number->text().toStdString())); });
    QObject::connect(password, &QLineEdit::editingFinished, password,
                     [password] { CheckEfilerPassword(CString(password->text().toStdString())); });
    grid.AddWide(RadioPair(this, "Default CRA pre-assessment contact method", IDC_CONTACT_PREPARER,
                           "Contact tax preparer", IDC_CONTACT_CLIENT, "Contact Client"));
    add("Default expiry date for client representation (yyyy/mm/dd)",
        MaskEdit(IDC_EXPIRY_DATE, "Default expiry date", kExpiryDateMask));
    grid.AddWide(Named(new QCheckBox("Enable print of client letter."), IDC_PRINT_CLIENT_LETTER,
                       "Enable print of client letter"));
}

void CConfigZedevInfoPpg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_BUSINESS_NAME, m_businessName);
    DDX_Pair(pDX, IDC_CORPORATION, m_businessType);
    DDX_Text(pDX, IDC_BUSINESS_ADDR, m_address);
    DDX_Text(pDX, IDC_BUSINESS_CITY, m_city);
    DDX_Text(pDX, IDC_BUSINESS_PROV, m_province);
    DDX_MaskedText(pDX, IDC_BUSINESS_POSTCODE, m_postcode);
    DDX_MaskedText(pDX, IDC_BUSINESS_PHONE, m_phone);
    DDX_Text(pDX, IDC_DISCOUNTER_CODE, m_discounterNumber);
    DDX_Text(pDX, IDC_EFILER_NUMBER, m_efilerNumber);
    DDX_Text(pDX, IDC_EFILER_PASSWORD, m_efilerPassword);
    DDX_Pair(pDX, IDC_CONTACT_PREPARER, m_contactMethod);
    DDX_ExpiryDate(pDX, IDC_EXPIRY_DATE, m_expiry);
    DDX_Bool(pDX, IDC_PRINT_CLIENT_LETTER, m_printClientLetter);
}

// ---- representative

CConfigT1013InfoPpg::CConfigT1013InfoPpg(UINT titleId, const CString& businessNumber, const CString& businessName,
                                         const CString& groupId, const CString& groupName, const CString& repId,
                                         const CString& firstName, const CString& lastName, const CString& mailAddr,
                                         const CString& phone, const CString& fax)
    : CPropertyPage(IDD_CONFIG_T1013_INFO, Title(titleId)),
      m_businessNumber(businessNumber),
      m_businessName(businessName),
      m_groupId(groupId),
      m_groupName(groupName),
      m_repId(repId),
      m_firstName(firstName),
      m_lastName(lastName),
      m_mailAddr(mailAddr),
      m_phone(phone),
      m_fax(fax) {
    PageGrid grid(this, "Config default information for Representative");
    auto add = [&](const char* label, QWidget* control) { grid.Add(label, control); };
    add("Business Number", NumberEdit(IDC_T1013_BNUMBER, "Business Number", kBusinessNumberDigits));
    add("Name of business", TextEdit(IDC_T1013_BNAME, "Name of business"));
    auto* groupRow = new QWidget;
    auto* groupLayout = new QHBoxLayout(groupRow);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(new QLabel("G"));
    groupLayout->addWidget(MaxLengthEdit(IDC_T1013_GROUP_ID, "Group ID", kGroupIdLength), 1);
    add("Group ID", groupRow);
    add("Group Name:", TextEdit(IDC_T1013_GROUP_NAME, "Group Name"));
    add("Rep ID", MaxLengthEdit(IDC_T1013_REP_ID, "Rep ID", kRepIdLength));
    add("First name:", TextEdit(IDC_T1013_FIRST_NAME, "First name"));
    add("Last name:", TextEdit(IDC_T1013_LAST_NAME, "Last name"));
    add("Mailing address:", TextEdit(IDC_T1013_MAIL_ADDR, "Mailing address"));
    add("Phone (xxx)-xxxxxxx", EditOf<CAreaCodePhoneEdit>(IDC_T1013_PHONE, "Phone"));
    add("Fax (xxx)-xxxxxxx", EditOf<CAreaCodePhoneEdit>(IDC_T1013_FAX, "Fax"));
}

void CConfigT1013InfoPpg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_T1013_BNUMBER, m_businessNumber);
    DDX_Text(pDX, IDC_T1013_BNAME, m_businessName);
    DDX_Text(pDX, IDC_T1013_GROUP_ID, m_groupId);
    DDX_Text(pDX, IDC_T1013_GROUP_NAME, m_groupName);
    DDX_Text(pDX, IDC_T1013_REP_ID, m_repId);
    DDX_Text(pDX, IDC_T1013_FIRST_NAME, m_firstName);
    DDX_Text(pDX, IDC_T1013_LAST_NAME, m_lastName);
    DDX_Text(pDX, IDC_T1013_MAIL_ADDR, m_mailAddr);
    DDX_MaskedText(pDX, IDC_T1013_PHONE, m_phone);
    DDX_MaskedText(pDX, IDC_T1013_FAX, m_fax);
}

// ---- the sheet

CPreferenceSheet::CPreferenceSheet(const PreferenceAnswers& answers, QWidget* parent)
    : CPropertySheet(LoadString(IDS_PREFERENCE_SHEET), parent) {
    const CAppSettings& s = answers.settings;
    if (answers.showFolders) {
        m_folders = new CConfigDefaultFolderPpg(IDS_DEFAULT_FOLDER_PAGE, s.ReturnDir, s.PDFOutDir, s.PdfSameFolder);
        AddPage(m_folders);
    }
    m_preparer = new CConfigZedevInfoPpg(IDS_TAX_PREPARER_PAGE, s.BusinessName, s.IsCorporation, s.BusinessAddr,
                                         s.BusinessCity, s.BusinessProv, s.BusinessPostcode, s.BusinessPhone,
                                         s.BusinessZEdevID, s.BusinessZEdevPswd, s.BusinessDsntCode,
                                         s.BusinessTimeExpiry, s.DefContact, s.PrintClientLetter);
    AddPage(m_preparer);
    m_representative = new CConfigT1013InfoPpg(IDS_REPRESENTATIVE_PAGE, s.T1013BNumber, s.T1013BName, s.T1013GrpID,
                                               s.T1013GrpName, s.T1013RepID, s.T1013RepFName, s.T1013RepLName,
                                               s.T1013MailAddr, s.T1013RepPhone, s.T1013RepFax);
    AddPage(m_representative);
    SetPropertyMode();
}

void CPreferenceSheet::ReadBack(PreferenceAnswers& answers) const {
    CAppSettings& s = answers.settings;
    if (m_folders) {
        s.ReturnDir = m_folders->m_returnDir;
        s.PDFOutDir = m_folders->m_pdfDir;
        s.PdfSameFolder = m_folders->m_pdfSameFolder;
    }
    const CConfigZedevInfoPpg& z = *m_preparer;
    s.BusinessName = z.m_businessName;
    s.IsCorporation = z.m_businessType;
    s.BusinessAddr = z.m_address;
    s.BusinessCity = z.m_city;
    s.BusinessProv = z.m_province;
    s.BusinessPostcode = z.m_postcode;
    s.BusinessPhone = z.m_phone;
    s.BusinessZEdevID = z.m_efilerNumber;
    s.BusinessZEdevPswd = z.m_efilerPassword;
    s.BusinessDsntCode = z.m_discounterNumber;
    s.BusinessTimeExpiry = z.m_expiry;
    s.DefContact = z.m_contactMethod;
    s.PrintClientLetter = z.m_printClientLetter;
    const CConfigT1013InfoPpg& t = *m_representative;
    s.T1013BNumber = t.m_businessNumber;
    s.T1013BName = t.m_businessName;
    s.T1013GrpID = t.m_groupId;
    s.T1013GrpName = t.m_groupName;
    s.T1013RepID = t.m_repId;
    s.T1013RepFName = t.m_firstName;
    s.T1013RepLName = t.m_lastName;
    s.T1013MailAddr = t.m_mailAddr;
    s.T1013RepPhone = t.m_phone;
    s.T1013RepFax = t.m_fax;
}

bool RunPreferenceSheet(PreferenceAnswers& answers, QWidget* parent) {
    CPreferenceSheet sheet(answers, parent);
    if (sheet.DoModal() != IDOK) return false;
    sheet.ReadBack(answers);
    return true;
}
