#pragma once
// Runs a program as a user runs it and keeps what it wrote.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProgramOutcome {
    int exitCode = -1;  // -1: it did not finish normally in time
    QByteArray out;
    QByteArray err;
};

ProgramOutcome RunProgram(const QString& program, const QStringList& arguments, const QString& dir,
                          int timeoutMs = 60000);
