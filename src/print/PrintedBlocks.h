#pragma once
// The printers of the blocks a check face embeds: the MICR line, in our
// E-13B font at 12 points whatever the face shows it in, the three text
// blocks and the bank number, through their print copies with their own
// fonts and sizes scaled to the printer.
#include <QString>

struct CheckPrintContext;

namespace PrintedBlocks {

// The block whose host control stands at index i of the check; a host of
// no block (the letter editor) prints nothing. The text blocks' plain
// texts are kept for the letter, printed or not.
void PrintEmbeddedBlock(CheckPrintContext& c, int i);

} // namespace PrintedBlocks
