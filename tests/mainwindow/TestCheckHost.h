#pragma once
// A window in the place of the main window: a standard face holding the
// elements the main window's parts read and fill (the data fields, the
// "Keep content" box, the MICR line, the three text blocks and the bank
// number), none of the rest, and no personal check.
#include "checkface/CheckFaceTestSupport.h"

#include "checkface/CheckHost.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovingTextField.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/ui/CheckBox.h"

class TestCheckHost : public TestFace, public CheckHost
{
public:
    TestCheckHost()
    {
        for (auto [field, name] : {std::pair{&TfDate, "TfDate"}, {&TfCheckNo, "TfCheckNo"}, {&TfPayee, "TfPayee"},
                                   {&TfFor, "TfFor"}, {&TfAmount, "TfAmount"}}) {
            *field = new MovingTextField(this, QLatin1String(name));
            OpenLateControl(*field);
        }
        CkbxDontClearNew = new CheckBox(this, QStringLiteral("CkbxDontClearNew"));
        OpenLateControl(CkbxDontClearNew);
        MICRLineBox1 = new MICRLineBox();
        MICRLineBox1->SetName(QStringLiteral("MICRLineBox1"));
        MICRLineBox1->EmbedWithin(this, 191, 320, 534, 40);
        TextBox1 = NewTextBox(QStringLiteral("TextBox1"), {30, -4, 259, 381}, 12);
        TextBox2 = NewTextBox(QStringLiteral("TextBox2"), {325, 30, 224, 348}, 12);
        TextBox3 = NewTextBox(QStringLiteral("TextBox3"), {30, 181, 224, 197}, 12);
        TfBxBankNo = new TextFieldBox();
        TfBxBankNo->SetName(QStringLiteral("TfBxBankNo"));
        TfBxBankNo->EmbedWithin(this, 324, 24, 84, 35);
    }

    ::Window& Face() override { return *this; }
    bool IsPersonal() const override { return false; }
    CheckHost* HoldingWindow() override { return this; }
    void CheckLeadingZeros(const QString&) override {}
    CheckFace& FaceInUse() override { return *this; }
    CCPersCheck* PersonalFace() override { return nullptr; }
    void ReturnInMemo() override {}
    bool TypedCheckSettled() override { return true; }
    void PersonalCheckOpened(CCPersCheck&) override {}
    void PersonalCheckClosed(CCPersCheck*) override {}
    void SetOwnFieldsVisible(bool) override {}
};
