#pragma once
// The fields of a freshly started program, held in memory. Every assignment
// through the seam is logged in order, successful or not, as a readable line
// ("text TextD=27.6", "spinner Density=998"), so that tests can assert what
// a load did and in which order. Of the windows' change handlers only the
// spinners' is imitated: a spinner whose value changes rewrites its field
// (unlogged). Nothing recomputes the effective length.

#include "datafile/case_fields.h"

#include <QHash>
#include <QList>
#include <QStringList>

class FakeCaseFields : public datafile::CaseFields {
public:
    FakeCaseFields();

    QString text(datafile::Field field) const override;
    QStringList listEntries() const override;
    bool setText(datafile::Field field, const QString& text) override;
    bool setCheck(datafile::Field field, int value) override;
    bool setSpinner(datafile::SpinnerId spinner, int value) override;
    int spinnerMinimum(datafile::SpinnerId spinner) const override;
    int spinnerMaximum(datafile::SpinnerId spinner) const override;
    void setEnabled(datafile::ButtonId button, bool enabled) override;

    // Test set-up and look-ups; none of these is logged.
    void put(datafile::Field field, const QString& text);
    void putList(const QStringList& entries);
    int spinner(datafile::SpinnerId spinner) const;
    bool enabled(datafile::ButtonId button) const;
    const QStringList& log() const { return log_; }

    // Every field, in declaration order, and names for the log.
    static QList<datafile::Field> allFields();
    static QString fieldName(datafile::Field field);
    static QString spinnerName(datafile::SpinnerId spinner);
    static QString buttonName(datafile::ButtonId button);

private:
    QHash<datafile::Field, QString> texts_;
    QStringList list_;
    QHash<datafile::SpinnerId, int> spinners_;
    QHash<datafile::SpinnerId, int> minimums_;
    QHash<datafile::ButtonId, bool> enabled_;
    QStringList log_;
};
