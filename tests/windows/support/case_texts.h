#pragma once
// Every text a case is made of, in all four windows, keyed by window and
// control, so that a test can tell whether anything of the case changed.

#include <QString>
#include <QStringList>

#include <map>

namespace windows {
class Form1;
}

std::map<QString, QString> CaseTexts(windows::Form1& window);

// The entries of the results list, first to last.
QStringList ResultsList(const windows::Form1& window);
