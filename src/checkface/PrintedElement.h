#pragma once
// An element of a check face that prints on the check: the print engine
// asks each element of the face being printed to draw itself, and what it
// draws is its class's own business.
struct CheckPrintContext;

class PrintedElement
{
public:
    virtual ~PrintedElement() = default;
    virtual void PrintOn(CheckPrintContext& c) = 0;
};
