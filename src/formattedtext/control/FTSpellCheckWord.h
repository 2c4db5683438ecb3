#pragma once
// One misspelled word of a paragraph's text, as the host's spell checker
// answers it: the positions of its first and last character, counted from 1.
class FTSpellCheckWord
{
public:
    FTSpellCheckWord(int start, int end) : wordStart(start), wordEnd(end) {}
    int wordStart;
    int wordEnd;
};
