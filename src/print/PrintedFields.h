#pragma once
// The printers of the check face's texts: the data fields (date, number,
// payee, amount, memo), the captions with the amount in words, and the
// personal check's comment area. Every text prints in its own font at its
// size on the face times the layout scale, in the regular style.
struct CheckPrintContext;
class MovableLabel;
class MovableTextArea;
class MovingTextField;

namespace PrintedFields {

// Keeps the field's text for the letter; prints it, or, on a check without
// an amount, a line to write on (the number always prints).
void PrintDataField(CheckPrintContext& c, MovingTextField& field);
// The amount in words prints a line instead on a check whose amount is 0,
// and nothing when it is below 0.
void PrintCaption(CheckPrintContext& c, MovableLabel& label);
void PrintCommentArea(CheckPrintContext& c, MovableTextArea& area);

} // namespace PrintedFields
