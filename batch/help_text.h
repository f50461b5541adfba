#pragma once
// The texts quelmar-calc prints about itself.

#include <QString>

namespace batch {

QString HelpText();     // --help: Japanese, with one English line
QString VersionText();  // --version: "quelmar-calc 1.40"
// For wrong usage: the problem and where to read more.
QString WrongUsageText(const QString& problem);

}  // namespace batch
