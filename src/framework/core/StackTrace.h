#pragma once
#include <QString>

// The current call stack, one demangled frame a line, innermost first,
// leaving out the given number of innermost frames besides this function.
QString CaptureStackTrace(int skipFrames = 0);
