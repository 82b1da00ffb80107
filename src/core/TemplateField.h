#pragma once

#include <QString>

namespace kelvane {

// A template a tool fills in: the working text that substitutions change, and the pristine text that
// restores it, so that every generation starts from the untouched template. Code functions take the field by
// value: each generation fills a copy, and the window's field stays as it was made.
class TemplateField {
public:
    TemplateField() = default;
    explicit TemplateField(QString pristine);

    const QString &text() const { return m_working; }
    const QString &pristine() const { return m_pristine; }

    // Replaces the working text, e.g. with a freshly fetched remote template.
    void setText(const QString &text) { m_working = text; }

    // SubstituteInField: every occurrence of placeholder in the working text, by ReplaceAll.
    TemplateField &substitute(const QString &placeholder, const QString &value);

    // RestoreField: the working text becomes the pristine text again.
    void restore() { m_working = m_pristine; }

private:
    QString m_working;
    QString m_pristine;
};

}  // namespace kelvane
