#pragma once
// Every text a case is made of, in all four windows, keyed by window and
// control, so that a test can tell whether anything of the case changed.

#include <QString>
#include <QStringList>

#include <map>

class Form1;

std::map<QString, QString> CaseTexts(Form1& window);

// The entries of the results list, first to last.
QStringList ResultsList(const Form1& window);
