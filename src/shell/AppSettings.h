#pragma once
// The settings part of the application's start and quit: the preferences
// with their defaults and file, and the globals taken from them.
namespace AppSettings {

// Makes the preferences (defaults, then "Vire.csv" over them) and sets the
// personal-check flag, the account list, the current account and the
// next check number from them. Account names that cannot name the
// account's files are replaced by safe ones (AccountFiles), with a message.
void LoadAtStart();

// Stores the account list into the preferences (an empty list leaves the
// stored one) and writes "Vire.csv", the register and the print queue as
// one group (CheckFiles), whether the register window was ever shown or
// not. IOException when they cannot be written.
void SaveAtQuit();

} // namespace AppSettings
