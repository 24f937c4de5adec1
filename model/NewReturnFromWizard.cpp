// A new return from the new-return wizard's answers.

#include "model/TaxDataYear2004.h"
#include "platform/forms/FormTypes.h"

namespace {

bool IsMarriedOrCommonLaw(int status) { return status == 0 || status == 1; }

}  // namespace

void CTaxDataYear2004::CreateFromWizard(const CNewTaxDataBasicInfo& holder, const NewReturnIdentityAnswers& identity,
                                        const NewReturnCoupleAnswers* coupling,
                                        const NewReturnDependantAnswers& dependants, const NewReturnFormOptions& forms) {
    STRUCT_TAXPAYER_BASICINFO me;
    me.province = holder.province;
    me.firstName = identity.firstName;
    me.lastName = identity.lastName;
    me.sin = identity.sin;
    me.birthDate = identity.birthDate;
    me.maritalStatus = identity.maritalStatus;
    me.spouseFirstName = identity.spouseFirstName;
    me.spouseLastName = identity.spouseLastName;
    me.spouseSin = identity.spouseSin;
    me.spouseBirthDate = identity.spouseBirthDate;
    const bool together = IsMarriedOrCommonLaw(identity.maritalStatus) && coupling && coupling->ownReturnOnly == 0;
    m_taxpayer.SetBasicInfo(me);

    if (forms.rrspContribution) m_taxpayer.GetFormItem(kFormSch7, true);
    if (forms.rentalIncome && !m_taxpayer.HasForm(kFormT776)) m_taxpayer.InsertForm(kFormT776, m_taxpayer.NewId(), true, 0, true);
    if (forms.tuition) m_taxpayer.AddProvincialTuitionForm();
    if (forms.transferFromSpouse) m_taxpayer.AddProvincialTransferForm();
    if (forms.workersBenefit) m_taxpayer.GetFormItem(kFormSch6, true);

    // The user asked to prepare both returns together: the spouse's return
    // starts from the spouse's identity, so the window's second person is
    // a return and not an empty page.
    if (together) {
        STRUCT_TAXPAYER_BASICINFO partner;
        partner.province = holder.spouseProvince != 0 ? holder.spouseProvince : holder.province;
        partner.firstName = identity.spouseFirstName;
        partner.lastName = identity.spouseLastName;
        partner.sin = identity.spouseSin;
        partner.birthDate = identity.spouseBirthDate;
        partner.maritalStatus = identity.maritalStatus;
        partner.spouseFirstName = identity.firstName;
        partner.spouseLastName = identity.lastName;
        partner.spouseSin = identity.sin;
        partner.spouseBirthDate = identity.birthDate;
        m_spouse.SetBasicInfo(partner);
        const bool coupled = IsCoupled();
        m_taxpayer.SetCoupledReturn(coupled);
        m_spouse.SetCoupledReturn(coupled);
    }

    m_dependants.AllocData(_DependantInfoStruct::kMaxSlots);
    for (int k = 0; k < _DependantInfoStruct::kMaxSlots; ++k) {
        const NewReturnDependantRow& row = dependants.rows[k];
        DependantRecord* rec = m_dependants.GetAt(k);
        if (!rec) break;
        DependantRecord::SetName(rec->firstName, row.firstName);
        DependantRecord::SetName(rec->lastName, row.lastName);
        rec->birthDate = row.birthDate;
        rec->relationship = row.relationship;
        rec->netIncome = row.netIncome;
        rec->infirm = row.infirm;
    }
    Recalculate(-1, nullptr);
}
