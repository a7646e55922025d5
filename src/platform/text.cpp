/*
 * Turns the core's Windows-1252 bytes into QString and back, with UTF-8 as the go-between for Qt
 * and the lexicon's converters. Going back, FromQtExact refuses a text as a whole, while FromQt
 * tries that first and falls back to marking what does not fit. UnstorableMessage puts into words
 * what UnstorableCharacters finds.
 */
#include "platform/text.h"

#include <QList>
#include <QStringList>

#include "lexicon/cp1252.h"

namespace flexin::platform {

QString ToQt(std::string_view cp1252) {
    bool ascii = true;
    for (char c : cp1252) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Latin-1 and Windows-1252 agree below 0x80 but not on every byte above: 0x80 is the euro sign
    // only in Windows-1252.
    if (ascii) return QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> FromQtExact(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString UnstorableCharacters(const QString& text) {
    QString out;
    // Composed first, so that e with U+0301 is tested as é, which has a byte. Code points, unlike
    // UTF-16 units, keep a surrogate pair together.
    for (const char32_t cp : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString ch = QString::fromUcs4(&cp, 1);
        if (out.contains(ch)) continue;
        const QByteArray one = ch.toUtf8();
        if (!Utf8ToCp1252(std::string_view(one.constData(), static_cast<std::size_t>(one.size())))) out += ch;
    }
    return out;
}

QString UnstorableMessage(const QString& format, const QString& text) {
    const QString bad = UnstorableCharacters(text);
    if (bad.isEmpty()) return {};
    // One by one: «ŝĝ» run together reads as one odd letter, a combining mark as none.
    QStringList listed;
    for (const char32_t cp : bad.toUcs4()) listed << u'"' + QString::fromUcs4(&cp, 1) + u'"';
    return QString(format).replace(QLatin1String("%s"), listed.join(QLatin1String(", ")));
}

QString Unbreakable(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (const QChar ch : text) {
        out += ch;
        if (ch == u'/' || ch == u'\\' || ch == u'-') out += QChar(0x2060);
    }
    return out;
}

std::string FromQt(const QString& text) {
    // One character without a byte fails the whole text; only then is it taken unit by unit, so
    // "aŝb" gives "a?b".
    if (auto whole = FromQtExact(text)) return *whole;
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        const QByteArray one = QString(ch).toUtf8();
        auto mapped = Utf8ToCp1252(std::string_view(one.constData(), static_cast<std::size_t>(one.size())));
        out += mapped ? *mapped : std::string("?");
    }
    return out;
}

}  // namespace flexin::platform
