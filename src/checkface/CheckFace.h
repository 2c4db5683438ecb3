#pragma once
// What the two check faces share: the standard check (the main window)
// and the personal check (the container laid over it) carry the same
// elements under the same names, and the fields behave alike on both. The
// amount writes itself out in words, the number feeds the MICR line, every
// field writes through to the register row the face shows, payee and memo
// offer the register's earlier entries, and Return in the memo commits a
// new check. The personal face also repeats its fields on its stub.
//
// The face prints itself (every queued check too): its elements as they
// stand, with the texts that follow the check taken from the check printed
// (CheckText).
#include "checkface/LayoutFace.h"
#include "register/RegisterRow.h"
#include "text/Check.h"
#include "text/QueueRecord.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class BackBox;
class CheckHost;
class CheckBox;
class DatePicker;
class DollarBox;
class DottedLine;
class Graphics;
class Label;
class MICRLineBox;
class MiniMenu;
class MovableLabel;
class MovableTextArea;
class MovingLine;
class MovingTextField;
class PicBox;
class PushButton;
class RectControl;
class Rectangle;
class RoundRectangle;
class TextBlock;
class TextBox;
class TextFieldBox;
class Window;
struct ElementMargins;
struct LetterTexts;

class CheckFace : public LayoutFace
{
public:
    virtual ~CheckFace();

    // An element's rectangle on the face, in layout pixels.
    struct Place {
        int left, top, width, height;
    };

    // Elements of both faces, by the names that printing, layouts and the
    // workflow use.
    BackBox* BackBox1 = nullptr;
    Label* LblCalendar = nullptr;
    PushButton* PbClear = nullptr;
    MICRLineBox* MICRLineBox1 = nullptr;
    Rectangle* RectBorders = nullptr;
    RoundRectangle* ColorBackground = nullptr;
    MovableLabel* MLExactly = nullptr;
    MovingTextField* TfPayee = nullptr;
    TextFieldBox* TfBxBankNo = nullptr;
    MovableLabel* LblFor = nullptr;
    MovingTextField* TfFor = nullptr;
    MovableLabel* LblCheckNo = nullptr;
    MovingTextField* TfDate = nullptr;
    MovingLine* MovLineSignature = nullptr;
    MovingTextField* TfCheckNo = nullptr;
    DollarBox* PicBoxDollar = nullptr;
    MovingTextField* TfAmount = nullptr;
    TextBox* TextBox1 = nullptr;
    TextBox* TextBox2 = nullptr;
    TextBox* TextBox3 = nullptr;
    DottedLine* dlCuttingLine = nullptr;
    MovableLabel* LblLetterAmount = nullptr;
    MovableLabel* LblPayTo = nullptr;
    CheckBox* CkbxDontClearNew = nullptr;
    MovableLabel* LblOrder = nullptr;
    MiniMenu* MiniMenu1 = nullptr;
    // The personal check's stub; nullptr on the standard face.
    MovableLabel* mlDate = nullptr;
    MovableLabel* mlNumber = nullptr;
    MovableLabel* mlPay = nullptr;
    MovableLabel* mlTo = nullptr;
    MovableLabel* mlFor = nullptr;
    MovableTextArea* TAComments = nullptr;

    // The calendar opened last from the calendar button.
    DatePicker* DatePick = nullptr;

    // The window or container that is this face.
    virtual ::Window& Face() = 0;
    const ::Window& Face() const { return const_cast<CheckFace*>(this)->Face(); }
    virtual bool IsPersonal() const = 0;
    // The main window that holds this face (the face itself on the
    // standard check); nullptr while a container is not embedded.
    virtual CheckHost* HoldingWindow() = 0;

    // The check the face shows, from its data fields (a field the face
    // lacks reads empty).
    Check TheCheck() const;
    // The same with the bank numbers the face's MICR line shows (none on a
    // face without one): what the face prints of its own check.
    QueueRecord ShownRecord() const;
    // The text an element that follows the check shows for `check`: each
    // data field its own, the amount in words, the stub's lines; none for an
    // element with a text of its own. The face shows these for its own
    // check, and prints them for the check it prints.
    std::optional<QString> CheckText(const RectControl* element, const Check& check) const;
    // The texts the letter printed with `check` fills in: the check's
    // fields and the three text blocks as the face shows them.
    LetterTexts LetterTextsOf(const Check& check) const;
    // The same as the register takes it, with the personal face's comments.
    RegisterRow::CheckFields RegisterFields() const;

    // The member of the element array PicBxSignature with that index.
    PicBox* PicBxSignature(int index) const;
    // One more signature box with a close box, centred across the face and
    // over the height of the check card; the number of added boxes goes to
    // the preferences ("<face>.PicBoxes.ubound"), so that a layout can
    // make them again.
    void AddPictureBox() override;
    void CentreAddedBox(PicBox& box) override;

    // Sets one cell of the register row the face shows; nothing on a new
    // check, on a print copy, or while the workflow fills the face.
    void WriteThrough(int column, const QString& text);
    // Holds the write-through off while it lives (the workflow filling a
    // face from a register row).
    class HoldWriteThrough
    {
    public:
        HoldWriteThrough();
        ~HoldWriteThrough();
        HoldWriteThrough(const HoldWriteThrough&) = delete;
        HoldWriteThrough& operator=(const HoldWriteThrough&) = delete;
    };

    // The number a check-number field shows for the account's next number,
    // padded to the width of "LeadingZeros" with its characters.
    static QString PaddedCheckNumber();
    // The Top of a face's cutting line for the check height stored under
    // the key (points): 1.5 layout pixels a point, the fraction dropped.
    static int CuttingLineTop(const QString& heightKey);
    // The face follows its check's height in the preferences: the cutting
    // line at the check's bottom edge (CuttingLinePosition), the MICR line
    // at its place above it.
    void FollowCheckHeight();
    // Forgets that the comma warning was shown (a new run, for tests).
    static void ForgetCommaWarnings();

    // Field handlers (both faces; the personal face's twins differ only
    // where the stub or the leading zeros are concerned).
    void TfAmount_TextChange();
    bool TfAmount_KeyDown(const QString& key);
    // Pasted or dropped text keeps only what typing it there would let in.
    void TfAmount_UserEdit(const QString& before);
    // The rule every character meets on its way into the amount, typed or
    // pasted: digits and one point go in; a comma is refused with a word
    // the first time, a second point with a beep, anything else silently.
    bool AmountRefuses(QChar c, bool secondPoint);
    // Whether the amount keeps a decimal point once the selection is typed over.
    bool SecondPoint() const;
    void TfAmount_GotFocus();
    void TfAmount_LostFocus();
    void TfCheckNo_TextChange();
    bool TfCheckNo_KeyDown(const QString& key);
    void TfCheckNo_LostFocus();
    virtual void CheckLeadingZeros(const QString& s) = 0;
    void TfDate_TextChange();
    bool TfDate_KeyDown(const QString& key);
    void LblCalendar_MouseUp();
    void TfPayee_TextChange();
    bool TfPayee_KeyDown(const QString& key);
    void TfPayee_GotFocus();
    void TfPayee_LostFocus();
    void TfFor_TextChange();
    bool TfFor_KeyDown(const QString& key);
    void TfFor_GotFocus();
    void TfFor_LostFocus();
    bool MiniMenu1_MouseDown(int x, int y);
    bool MiniMenu1_CellBackgroundPaint(Graphics& g);
    // Reset: today's date and no amount, memo, payee or comments, once the
    // user agreed: a register row the fields write through to is wiped only
    // when confirmed, a new check not in the register is settled first as
    // a quit settles it. The focus stays where it was.
    void PbClear_Action();
    // Escape pressed on the face: it closes the suggestion list when one
    // drops from a field, and that alone; else it presses Reset. True when
    // the key was used.
    bool EscapePressed();
    // A press on the face beside its elements (where the MICR preview
    // stands while the memo hides it, say): the field being edited is
    // left, as a click on another element leaves it. The face's window
    // itself leaves the focus where it is.
    void BareFacePressed();
    void PicBoxDollar_Paint(Graphics& g);

protected:
    friend class ElementBuilder;
    // A free text block embedded in the face. When it opens it belongs to
    // the face, takes 1.5 as its ratio of editor sizes to listed sizes,
    // takes the editor size and its content from the preferences, then the
    // face's TextBoxOpened.
    TextBox* NewTextBox(const QString& name, const Place& at, double editorSize);
    virtual void TextBoxOpened(TextBox&) {}
    // Puts the cutting line, the check's bottom edge, at `y` layout pixels.
    virtual void CuttingLinePosition(int y);
    // What the face's bank number and MICR line do when they open (a block
    // opens as it is embedded, while the face is being built).
    virtual void BankNumberOpened(TextFieldBox&) {}
    virtual void MICRLineOpened(MICRLineBox&) {}
    // What both faces' shared elements are beyond their table rows: the
    // card's and the printed frame's colours, the Reset button, the
    // suggestion list, the calendar button, the back picture, the cutting
    // line and the "keep content" box, and what each does when it opens.
    void FinishSharedElements();

    // Binds the handlers above to the elements; the faces call it once
    // their elements exist.
    void BindFieldHandlers();
    // What each face's own opening of an element does.
    static void Detach(RectControl* control);
    static void SetMargins(ElementMargins& element, int left, int top, int right, int bottom);
    // The text block's content as the preferences hold it under its type
    // name; the block keeps its content when there is none.
    static void RestoreContent(TextBlock& block);
    // From back to front: the sheet (when the face has one), the printed
    // frame, the card, the back picture on it, then every other element in creation order, then
    // the data fields and the suggestion list.
    void StackElements(RectControl* sheet);
    // Whether this kind of face showed its comma warning in this run.
    bool& CommaWarned() const;
    // The label shows its text for the face's check (CheckText); nothing
    // for a label the face lacks.
    void FollowCheck(MovableLabel* label);

private:
    // Whether the user lets Reset clear what the face shows (see PbClear_Action).
    bool ResetAgreed();
    // Whether a suggestion request's elements may be hidden and shown.
    static bool SuggestionsOn();
    // The elements a field's suggestion list drops over.
    void SetCoveredVisible(const MovingTextField* field, bool visible);
    void OfferSuggestions(MovingTextField* field, int column);
    // The list came up (it goes under its field, over what it covers, hidden
    // while it is there) or went (what it covered comes back).
    void SuggestionsShown(bool shown);
    void SuggestionTextChange(MovingTextField* field, int column);
    // Removes TAB, CR and LF from a one-line field; true when it did (the
    // field's change handler then runs again with the clean text).
    static bool StripBreaks(MovingTextField* field);

    // The field whose list hides what it drops over; nullptr while no list
    // is shown.
    const MovingTextField* covering = nullptr;
};
