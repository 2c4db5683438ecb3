#pragma once
// The current account's contents on the check and in its files: the three
// text blocks, the bank number and the MICR line's routing and account
// numbers, kept in five content files per account; the layout files that
// the user and the account switch read into the preferences; and at an
// account switch, the old account's files written and the new account's
// register, print queue and texts read.
#include "framework/io/FolderItem.h"
#include "layout/LayoutFile.h"

#include <QString>

#include <utility>
#include <vector>

class CheckFace;
class CheckHost;

class AccountContents
{
public:
    // The contents the window's faces show.
    explicit AccountContents(CheckHost& host);

    // Reads the current account's contents: its bank numbers into the
    // window's MICR line (and the personal check's) and the preferences
    // "Routing" and "Account", its text blocks into the face in use.
    void LoadFields();
    // Fills a face that opens: its text blocks with the account's texts,
    // its MICR line with the numbers the window shows (a print copy: with
    // the preferences).
    void LoadFields(CheckFace& face);
    // A face closes: it holds the account's texts no more.
    void FaceClosed(const CheckFace& face);
    // Writes the account's content files from the face LoadFields filled.
    void SaveFields();
    // The files SaveFields writes, each with its text.
    std::vector<std::pair<FolderItem, QString>> FieldFiles();

    // Reads a layout file's layout entries into the preferences, as `how`
    // says (LayoutModule::ReadLayoutFile); a file that cannot be read is
    // said and changes nothing.
    void ReadLayout(const FolderItem& file, LayoutModule::LayoutRead how);

    // Before a switch: the current account's content files, layout file,
    // register and queue are written. False when a write failed (it was
    // said): the account stays current.
    bool SaveBeforeSwitch();
    // The switch itself: the account becomes current, its content files
    // replace the text blocks' entries of both faces, and its texts,
    // register and print queue are read (an account without a register
    // starts with the opening row alone).
    void Enter(const QString& account);

    // The bank numbers one face shows, onto another.
    static void CopyBankNumbers(CheckFace& from, CheckFace& to);

private:
    void LoadTextBlocks(CheckFace& face);
    // The account's MICR file into the window's MICR line and the
    // preferences; no file gives no numbers. A file that cannot be taken
    // gives those the preferences file read as this account's, if any.
    void LoadBankNumbers();
    // The current account's content files replace the text blocks' entries
    // of both faces in the preferences; a block without a file loses them.
    void TakeContentFromFiles();

    CheckHost& host;
    // The face whose blocks LoadFields filled last.
    CheckFace* fieldsFace = nullptr;
};
