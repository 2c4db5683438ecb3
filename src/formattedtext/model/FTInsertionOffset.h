#pragma once
// A position in a document: a paragraph index and the number of characters
// in front of the position in that paragraph (from 0), with the side of a
// soft line break it is shown on. A value type: copies are independent.
#include <QString>

class FTDocument;
class FTParagraph;

class FTInsertionOffset
{
public:
    FTInsertionOffset() = default;
    // The start of the document.
    explicit FTInsertionOffset(FTDocument* document);
    // Negative values are raised to 0; nothing is clamped to the document.
    FTInsertionOffset(FTDocument* document, int paragraph, int offset, bool bias);

    void clear();
    bool isSet() const { return paragraph >= 0; }
    FTInsertionOffset clone() const;
    void copy(const FTInsertionOffset& other);
    void set(const FTInsertionOffset& other);
    void set(int paragraph, int offset);
    // Clamps to the document: the last paragraph at most, an offset up to length + 1.
    void checkOffset();
    FTParagraph* getParagraph() const;
    FTDocument* document() const { return doc; }

    bool isBeginning() const;
    bool isBeginningOfParagraph() const;
    bool isEndOfParagraph() const;
    bool isEnd() const;
    bool isBetweenLines(bool* atLineStart = nullptr) const;
    QString dump() const;

    void moveToBeginning();
    void moveToBeginningOfParagraph();
    void moveToEnd();
    void moveToEndOfParagraph();
    void moveToNextParagraph();
    void moveToPreviousParagraph();

    // n characters further (each paragraph end counts as one), clamped at the ends.
    FTInsertionOffset operator+(int n) const { return addToInsertionOffset(n); }
    FTInsertionOffset operator-(int n) const { return addToInsertionOffset(-n); }
    // Signed distance in characters, positive when this lies after `other`.
    int operator-(const FTInsertionOffset& other) const { return findDistance(other); }
    // -1, 0 or 1; an unset position is never equal to anything.
    int compare(const FTInsertionOffset& other) const;
    bool operator==(const FTInsertionOffset& other) const { return compare(other) == 0; }
    bool operator<(const FTInsertionOffset& other) const { return compare(other) < 0; }

    // A start at offset 0 or an end at its paragraph's end take the matching bias.
    static void setRelativeEndBias(FTInsertionOffset& start, FTInsertionOffset& end);

    int paragraph = -1;
    int offset = -1;
    bool bias = false;

private:
    FTInsertionOffset addToInsertionOffset(int n) const;
    int findDistance(const FTInsertionOffset& other) const;
    int paragraphLength(int index) const;

    FTDocument* doc = nullptr;
};
