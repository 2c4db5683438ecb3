#pragma once
// The question asked before something the user made and has not put away
// is dropped (a letter with changes in no file, a check typed on the face
// and not in the register): put it away first (Save, Record it), drop it,
// or go back to it (Cancel), the three buttons always shown.
#include <QString>

namespace DropQuestion {

enum class Answer { PutAway, Drop, GoBack };

Answer Ask(const QString& message, const QString& explanation, const QString& putAwayCaption,
           const QString& dropCaption);

} // namespace DropQuestion
