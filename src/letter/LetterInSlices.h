#pragma once
// The RTF of the default letter for the write-through. On the event loop,
// the letter's paragraphs are taken as each keeps its RTF, a slice of
// SliceMicroseconds between events: a paragraph unchanged since the last
// write kept it then and is taken as it is (a pointer), so that a write in
// the midst of typing takes the whole letter in a slice or a few, and a
// key typed meanwhile waits for one slice at most. A change of the letter meanwhile
// starts the taking anew (what is written is the letter as it stood at one
// moment); once the taking has gone on for PatienceMilliseconds, the rest
// is taken at once. The RTF is then put together (fonts, colours and
// text), written and synced on the letter's writer thread.
#include <functional>

class FormattedText;

namespace ModuleGlobals {

constexpr int SliceMicroseconds = 500;
constexpr int PatienceMilliseconds = 400;

// The letter to write, nil once it is gone, and its count of changes.
struct LetterSource
{
    std::function<FormattedText*()> letter;
    std::function<unsigned long long()> changes;
};

// Starts writing the letter: one job of the letter's writer, which writes
// once the slices have taken the letter.
void WriteDefaultLetterInSlices(const LetterSource& source);
// Takes what is left of the letter at once (a write of the letter now, a
// wait for the writer, the end).
void FinishDefaultLetterNow();
bool DefaultLetterBeingMade();

} // namespace ModuleGlobals
