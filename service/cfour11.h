/*
 * Holds the text fields of one lookup and renders the filled ones as a single text. An empty
 * string marks a value as absent; nothing else records whether a field was set.
 */
#pragma once
// A directory (caller-id) lookup result.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CFour11
{
public:
    // Assigning a default-built object empties every field, so a field added later is cleared too.
    void clear() { *this = CFour11(); }
    // One entry per non-empty field: label, key/value separator, value; entries joined by the
    // entry separator. Names and numbers stand in single quotes, places without.
    QString toText(const QString &keyValueSeparator, const QString &entrySeparator) const
    {
        // Row order is output order, and a new field needs a row here to show up in the text.
        const struct {
            const char *label;
            const QString *value;
            bool quoted;
        } fields[] = {{"caller-id", &id, true},      {"caller-name", &cnam, true}, {"number", &number, true},
                      {"company", &company, true},   {"first name", &fname, true}, {"last name", &lname, true},
                      {"type", &type, true},         {"city", &city, false},       {"state", &state, false},
                      {"zip", &zip, false},          {"country", &country, false}, {"show", &show, true}};
        QString text;
        for (const auto &f : fields) {
            if (f.value->isEmpty())
                continue;
            // Testing the text, not the loop position, avoids a leading separator: with only city
            // and zip set, "=" and ", " give "city=X, zip=Y".
            if (!text.isEmpty())
                text += entrySeparator;
            text += QLatin1String(f.label) + keyValueSeparator
                    + (f.quoted ? QString(QLatin1Char('\'') + *f.value + QLatin1Char('\'')) : *f.value);
        }
        return text;
    }

    QString id;
    QString cnam;
    QString number;
    QString company;
    QString fname;
    QString lname;
    QString type;
    QString city;
    QString state;
    QString zip;
    QString country;
    QString show;
};

Q_DECLARE_METATYPE(CFour11)
