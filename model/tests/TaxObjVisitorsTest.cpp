#include "model/TaxObjVisitors.h"

#include <gtest/gtest.h>

#include "model/tests/ModelTestSupport.h"

namespace {

class StopAt : public CEnumTaxFormObj {
public:
    explicit StopAt(int n) : m_n(n) {}
    bool Visit(STRUCT_FORM_ITEM* e, void* arg) override {
        CEnumTaxFormObj::Visit(e, arg);
        seen.push_back(e->formType);
        return m_count < m_n;
    }
    bool begin(void*) override { calls += "b"; return false; }
    bool end(void*) override { calls += "e"; return false; }
    std::vector<int> seen;
    std::string calls;

private:
    int m_n;
};

class RefusingWizardVisitor : public CEnumTaxWizardObj {
public:
    bool Visit(STRUCT_WIZARD_ITEM* e, void* arg) override {
        CEnumTaxWizardObj::Visit(e, arg);
        return false;
    }
};

class RefusingNoteVisitor : public CEnumTaxNoteObj {
public:
    bool Visit(STRUCT_NOTE_ITEM* e, void* arg) override {
        CEnumTaxNoteObj::Visit(e, arg);
        return false;
    }
};

class VisitorTest : public ModelTest {};

TEST_F(VisitorTest, FormWalkStopsWhenVisitAnswersFalseAndStillEnds) {
    CIndividualTaxData2004 p(TRUE, &deps);
    for (int t : {1, 3, 4, 5}) p.GetForm(t, true);
    StopAt visitor(2);
    p.VisitForms(visitor, nullptr);
    EXPECT_EQ(visitor.seen, std::vector<int>({1, 3}));
    EXPECT_EQ(visitor.calls, "be");
}

TEST_F(VisitorTest, SlipWalkCountsEverySlipBetweenBeginAndEnd) {
    CIndividualTaxData2004 p(TRUE, &deps);
    p.InsertSlip(1, p.NewId(), 0);
    p.InsertSlip(8, p.NewId(), 0);
    CEnumTaxSlipObj visitor;
    p.VisitSlips(visitor, nullptr);
    EXPECT_EQ(visitor.m_count, 2);
}

TEST_F(VisitorTest, NoteWalkStopsAndWizardWalkDoesNot) {
    auto p = MakePerson(9);
    RefusingNoteVisitor notes;
    p->VisitNotes(notes, nullptr);
    EXPECT_EQ(notes.m_count, 0);
    p->InsertNote(p->NewId());
    p->InsertNote(p->NewId());
    p->VisitNotes(notes, nullptr);
    EXPECT_EQ(notes.m_count, 1);

    for (int w : {1, 2, 6}) p->GetWizardData(w, true);
    RefusingWizardVisitor wizard;
    p->VisitWizardData(wizard, nullptr);
    EXPECT_EQ(wizard.m_count, 3);
}

TEST_F(VisitorTest, CoupledFlagIsSetOnEveryForm) {
    CIndividualTaxData2004 p(TRUE, &deps);
    for (int t : {1, 6, 93}) p.GetForm(t, true);
    CSetCoupledFlagObj visitor;
    bool coupled = true;
    p.VisitForms(visitor, &coupled);
    EXPECT_EQ(visitor.m_count, 3);
    for (const auto& e : p.Forms()) EXPECT_TRUE(e->form->isCoupledReturn());
}

TEST_F(VisitorTest, NetfileWalkSkipsStatementFormsAndCountsT2209s) {
    CIndividualTaxData2004 p(TRUE, &deps);
    p.GetForm(1, true);
    p.InsertForm(35, p.NewId(), true, 0, false);
    p.GetForm(22, true);
    p.GetForm(109, true);
    p.InsertForm(12, p.NewId(), true, 0, false);  // a statement form
    p.InsertForm(35, p.NewId(), true, 0, false);

    NetfileGenObjParamStru param(1, 0);
    CNetfileGenObj visitor;
    p.VisitForms(visitor, &param);

    EXPECT_EQ(visitor.m_count, 6);
    EXPECT_EQ(param.t2209Count, 2);
    auto calls = [&](size_t i) { return static_cast<CPendingTaxObject*>(p.Forms()[i]->form)->netfileCalls; };
    EXPECT_EQ(calls(0), std::vector<int>({0}));
    EXPECT_EQ(calls(1), std::vector<int>({0}));  // first T2209 sees 0
    EXPECT_TRUE(calls(2).empty());
    EXPECT_TRUE(calls(3).empty());
    EXPECT_TRUE(calls(4).empty());
    EXPECT_EQ(calls(5), std::vector<int>({1}));  // second sees 1
}

}  // namespace
