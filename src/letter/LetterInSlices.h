#pragma once
// The RTF of the default letter for the write-through, made on the event
// loop a few paragraphs at a time, a slice of SliceMicroseconds between
// events, so that a key typed meanwhile waits for one slice at most, not
// for the whole letter. A change of the letter meanwhile starts the making
// anew (what is written is the letter as it stood at one moment); once the
// making has gone on for PatienceMilliseconds, the rest is made at once.
// The paragraphs' RTF is kept from one write to the next in blocks, and
// only the blocks that changed are made again. The RTF is then finished
// (the font and colour tables before the blocks), written a block at a time
// and synced on the letter's writer thread.
#include <functional>

class FormattedText;

namespace LetterModule {

constexpr int SliceMicroseconds = 500;
constexpr int PatienceMilliseconds = 400;

// The letter to write, nil once it is gone, and its count of changes.
struct LetterSource
{
    std::function<FormattedText*()> letter;
    std::function<unsigned long long()> changes;
};

// Starts writing the letter: one job of the letter's writer, which writes
// once the slices have made the RTF.
void WriteDefaultLetterInSlices(const LetterSource& source);
// Makes what is left of the RTF at once (a write of the letter now, a wait
// for the writer, the end).
void FinishDefaultLetterNow();
bool DefaultLetterBeingMade();

} // namespace LetterModule
