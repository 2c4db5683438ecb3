#pragma once
// What the main window does with the check on its face and the register:
// which register row the face shows, a new check prepared, a check typed
// on the face committed (Return in the memo, Print Later, a check printed
// at once: all through CommitCheck), queued or printed, and a typed check
// settled before the program drops what the face shows.
#include <QString>

#include <functional>
#include <optional>

class CheckFace;
class CheckHost;

class CheckWorkflow
{
public:
    // The workflow of the faces the host holds; rowShown is told when the
    // row the face shows or the register's rows change (the row counter),
    // queueChanged when a check was queued (the print queue's badge).
    CheckWorkflow(CheckHost& host, std::function<void()> rowShown, std::function<void()> queueChanged);

    // Which register row the check shows: the face in use filled from the
    // current row, or both faces prepared for a new check after the last.
    void DisplayCheck();
    // The toolbar's moves through the register: to its first row, one row
    // back or forward, or to the new check after its last row.
    enum class Move { First, Back, Forward, Last };
    void Go(Move move);

    // The one road by which a check written on the face enters the
    // register (Return in the memo, Print Later, a check printed at once):
    // when the face in use shows a new check, it becomes the register's new
    // last row, its number counts as used (the last number of the range,
    // which no number can follow, is said so), and the face stands on the
    // new check after it. False when the face shows an existing row:
    // nothing is committed then.
    bool CommitCheck();
    // Return in the memo: a new check is committed and queued. False when
    // nothing was committed.
    bool ReturnInMemo();
    // Print Later: the check shown is committed when it is new and queued;
    // the last row, or a new check, moves on to a new check. A check
    // without an amount is refused, and stays on the face.
    void PrintLater();
    // The print command: the check shown prints at once at the chosen
    // position, or, when checks wait in the print queue, the queue prints.
    // A check counts as printed (committed, the face moved on) only once
    // its page reached the printer.
    void Print();

    // Before the program drops what the face shows (a quit, an account
    // switch, a register loaded in place of this one): a new check typed on
    // the face in use, a payee or an amount it was not prepared with, is
    // recorded as Return in the memo records it, discarded (the face is
    // prepared anew) or kept, as the user answers. False when it is kept
    // (Cancel, or Record it without an amount): the command stops.
    bool TypedCheckSettled();
    // On a new check, the faces offer the account's next number in place
    // of a number the account has already used (or, with anyNumber, in
    // place of whatever they show: another account's number).
    void RenumberNewCheck(bool anyNumber);
    // Prepares a face for a new check: today's date, the given number
    // (when there is one), and, unless "Keep content" is checked, no
    // amount, memo, payee and comments.
    void PrepareNewCheck(CheckFace& face, const std::optional<QString>& number);
    // A face closes: what it was prepared with is forgotten.
    void FaceClosed(const CheckFace& face);

private:
    // Queues the check the face in use shows; a check whose MICR line
    // cannot fit is not queued, and the user is told (QueueIfItPrints).
    // Whether it was queued.
    bool AddCheckToPrintQueue();
    // A new check numbered with the last number, which the register holds
    // already: it is not committed, and the user is told (true then).
    bool NumberCannotAdvance();
    // Whether the register row's check waits in the print queue (or in the
    // print job under way).
    static bool RowIsQueued(int row);
    // Whether the face in use shows a new check with a field the user types
    // in (payee, amount, memo, date, number, comments) other than the face
    // was prepared with; a face not prepared here counts as prepared empty,
    // its date and number as they stand.
    bool HoldsTypedCheck();
    // The face in use stands on a new check after the register's last row,
    // numbered with the account's next number.
    void MoveOnToNewCheck(CheckFace& face);
    // A new check's number on the personal face: the remembered leading
    // zeros, then the number the standard face's field shows.
    QString PersonalCheckNumber() const;
    // The field being edited on either face is finished (the amount takes
    // its form).
    void FinishEditing();

    CheckHost& host;
    std::function<void()> rowShown;
    std::function<void()> queueChanged;
    // The texts of the fields the user types a new check in.
    struct TypedTexts {
        QString payee, amount, memo, date, number, comments;
        bool operator==(const TypedTexts&) const = default;
    };
    static TypedTexts TypedOn(const CheckFace& face);
    // What PrepareNewCheck left last on the face it prepared: the texts a
    // new check has before anything is typed (a number renumbered since
    // counts as prepared).
    struct PreparedCheck {
        const CheckFace* face = nullptr;
        TypedTexts texts;
    } prepared;
};
