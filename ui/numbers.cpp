#include "numbers.h"

#include <QLocale>

#include <cmath>

namespace steer {

namespace {

QLocale userLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

std::optional<double> textToNumber(const QString& text)
{
    bool ok = false;
    const double value = userLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatFixed(double value, int decimals)
{
    const QLocale locale = userLocale();
    QString text = locale.toString(value, 'f', decimals);
    const QString minus = locale.negativeSign();
    if (text.startsWith(minus)) {
        const QString digits = text.mid(minus.size());
        bool zero = true;
        for (QChar c : digits)
            zero = zero && !(c.isDigit() && c.digitValue() != 0);
        if (zero)
            return digits;
    }
    return text;
}

QString numberToText(double value)
{
    return userLocale().toString(value, 'g', 15);
}

int scrollPosition(double value, int minimum, int maximum)
{
    if (!(value > minimum))
        return minimum;
    if (!(value < maximum))
        return maximum;
    return static_cast<int>(std::nearbyint(value));
}

} // namespace steer
