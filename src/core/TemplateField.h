#pragma once

#include <QList>
#include <QString>

namespace kelvane {

// A template a tool fills in: the working text that substitutions change, and the pristine text that
// restores it, so that every generation starts from the untouched template. Code functions take the field by
// value: each generation fills a copy, and the window's field stays as it was made.
//
// What a seller typed is never rewritten by a later substitution: a value goes into the working text as a
// private marker that no placeholder can match, and the finished text has the values in place of the markers.
// So "24小时发货" stays as typed although "小时" is substituted after it. Two things still reach into typed
// text: a class-name placeholder (one holding "CLASS" or "class", such as 弹出层CLASS) substituted after the
// value went in, because a seller may name the block's class on purpose; and nothing else. Text the program
// makes that later substitutions must reach (a nested template with placeholders of its own) goes in with
// insert().
class TemplateField {
public:
    TemplateField() = default;
    explicit TemplateField(QString pristine);

    // The finished text: the working text with every typed value in place of its marker.
    QString text() const;
    const QString &pristine() const { return m_pristine; }
    // The working text with its markers, for cutting a template at its own marks before the values go in.
    const QString &working() const { return m_working; }

    // Replaces the working text, e.g. with a freshly fetched remote template or a piece cut from working().
    void setText(const QString &text) { m_working = text; }

    // SubstituteInField: every occurrence of placeholder in the working text, by ReplaceAll, with the value as
    // typed.
    TemplateField &substitute(const QString &placeholder, const QString &value);

    // Every occurrence of placeholder, by ReplaceAll, with text that later substitutions still see.
    TemplateField &insert(const QString &placeholder, const QString &text);
    // The same with a filled field: its typed values stay protected inside this one.
    TemplateField &insert(const QString &placeholder, const TemplateField &nested);

    // RestoreField: the working text becomes the pristine text again.
    void restore();

    // True for placeholders that stand for a class name: typed text may name them on purpose.
    static bool IsClassPlaceholder(const QString &placeholder);

private:
    struct Typed {
        QString text;
        qsizetype classSubstitutionsBefore;  // class substitutions made before the value went in
    };
    struct ClassSubstitution {
        QString placeholder;
        QString value;
    };

    QString typedText(const Typed &typed) const;
    QString markerFor(qsizetype index) const;

    QString m_working;
    QString m_pristine;
    QList<Typed> m_typed;
    QList<ClassSubstitution> m_classSubstitutions;
};

}  // namespace kelvane
