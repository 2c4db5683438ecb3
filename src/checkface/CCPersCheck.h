#pragma once
// The personal (wallet-size) check: a container laid over the main
// window's check, with the same elements under the same names and a stub
// on its left that repeats the date, number, amount, payee and memo and
// holds a comment area. It opens invisible, shows itself half a second
// later, and a second after that hides the main window's own fields that
// lie under it; closing it shows them again.
#include "checkface/CheckFace.h"
#include "framework/ui/ContainerControl.h"

#include <memory>
#include <vector>

class Timer;
template <class Face>
struct ElementMembers;

class CCPersCheck : public ContainerControl, public CheckFace
{
public:
    CCPersCheck();
    ~CCPersCheck() override;
    QString typeName() const override { return QStringLiteral("CCPersCheck"); }

    // Elements of the personal face only.
    DottedLine* dlVertical = nullptr;
    std::unique_ptr<Timer> TimerReinstateDrawing;
    std::unique_ptr<Timer> TimerMakeFieldsInvisible;

    ::Window& Face() override { return *this; }
    bool IsPersonal() const override { return true; }
    CheckHost* HoldingWindow() override;
    void CheckLeadingZeros(const QString& s) override;

    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const QString& key) override;
    bool Event_MouseDown(int x, int y) override;

    void TimerReinstateDrawing_Action();
    void TimerMakeFieldsInvisible_Action();
    void CkbxDontClearNew_Action();
    void PicBxSignature_Paint(int index);

protected:
    void TextBoxOpened(TextBox& block) override;
    // The cutting line, and under a check taller than designed (204
    // points) the band below it with Reset and "Keep content", which do
    // not print: the face grows by as much, so that it shows its whole
    // check and the MICR line above the check's bottom edge.
    void CuttingLinePosition(int y) override;
    void BankNumberOpened(TextFieldBox& block) override;
    void MICRLineOpened(MICRLineBox& line) override;

private:
    // The personal check's elements' members, by their names in its table.
    ElementMembers<CCPersCheck> TableMembers();
    void CreateElements();

    // How far the band under the check stands below its designed place.
    int bandShift = 0;
};
