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

class FakeCaseFields : public CaseFields {
public:
    FakeCaseFields();

    QString text(Field field) const override;
    QStringList listEntries() const override;
    bool setText(Field field, const QString& text) override;
    bool setCheck(Field field, int value) override;
    bool setSpinner(SpinnerId spinner, int value) override;
    int spinnerMinimum(SpinnerId spinner) const override;
    int spinnerMaximum(SpinnerId spinner) const override;
    void setEnabled(ButtonId button, bool enabled) override;

    // Test set-up and look-ups; none of these is logged.
    void put(Field field, const QString& text);
    void putList(const QStringList& entries);
    int spinner(SpinnerId spinner) const;
    bool enabled(ButtonId button) const;
    const QStringList& log() const { return log_; }

    // Every field, in declaration order, and names for the log.
    static QList<Field> AllFields();
    static QString FieldName(Field field);
    static QString SpinnerName(SpinnerId spinner);
    static QString ButtonName(ButtonId button);

private:
    QHash<Field, QString> texts_;
    QStringList list_;
    QHash<SpinnerId, int> spinners_;
    QHash<SpinnerId, int> minimums_;
    QHash<ButtonId, bool> enabled_;
    QStringList log_;
};
