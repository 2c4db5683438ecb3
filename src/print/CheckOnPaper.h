#pragma once
// Every check prints whole on the paper of the page setup, or not at all: a
// check printed partly off the paper is one the bank cannot read, yet it
// would leave the queue, enter the register and use its number as printed.
//
// Down the page a check takes its slot: the check's height from where its
// position puts it (the top margin, then one check height a slot). Across
// the page, what must lie on the paper is what the bank reads: the data
// fields, the amount in words, the stub's lines and comments and the MICR
// line, each where the face puts it after the left margin. The cutting
// lines and the back picture run the face's full 8.5 inches by design, and
// a narrower paper (A4) cuts them as before.
//
// Every road that prints checks (Print, the print queue, blank checks, the
// test page) asks before its job; a queue run asks again at each check, as
// the heights and margins may change while it prints.
#include <QString>

class CheckFace;

namespace PrintModule {

// How many checks of the face's height lie whole on a page of the page
// setup's paper, one under the other from the top slot: 0 to 3.
int ChecksAPage(const CheckFace& face);

// Why the face's check in slot `slot` (0 top, 1 middle, 2 bottom) would
// print partly off the paper, in words for the user; empty when it lies on
// the paper.
QString OffThePaper(const CheckFace& face, int slot);

// Before a road opens its job, with the page setup made: whether `count`
// checks of the face print on the paper at `position` (0 top, 1 middle, 2
// bottom, 3 three a page). A check off the paper stops the road with the
// message; with three a page where fewer fit, and more checks to print than
// a page takes, the user is asked whether each page takes those that fit,
// the rest going on the next page (OK), or nothing prints (Cancel).
bool ChecksOnThePaper(const CheckFace& face, int position, int count);

} // namespace PrintModule
