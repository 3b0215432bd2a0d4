#pragma once
// musicalmanac-cli: the collection from the command line, on the same model,
// file format, sorting and filters as the windows.
//
//   musicalmanac-cli COMMAND [options] FILE...
//
// Every command answers --help; the exit code is 0 on success and 1 on a
// refused file or bad arguments, with the message on standard error. Nothing
// is written unless the command writes.

#include <QStringList>
#include <QTextStream>

// Runs one command line (without the program name); answers the exit code.
int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);
