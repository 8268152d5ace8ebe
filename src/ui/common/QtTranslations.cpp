/*
 * Keeps at most one Qt translator installed, held in a function-local static. Each call removes
 * the previous one before loading qt_<code> from Qt's translations folder.
 */
#include "ui/common/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace vitrano {

namespace {

std::unique_ptr<QTranslator>& InstalledTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// "de/" -> "de"; empty for a folder that names no language code.
QString LanguageCode(const QString& languageFolder) {
    // Only two lowercase letters with an optional slash match: "de/" gives "de", while "deu" or
    // "DE/" give nothing.
    static const QRegularExpression code(QStringLiteral("^([a-z]{2})/?$"));
    const QRegularExpressionMatch match = code.match(languageFolder);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

bool InstallQtTranslations(const QString& languageFolder) {
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    if (installed) {
        // Removed even when the new language then fails, leaving Qt's English texts.
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString code = LanguageCode(languageFolder);
    if (code.isEmpty() || code == u"en") {
        return false;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qt_") + code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // Ownership moves into the static only after installing, so a failed load frees its
    // translator.
    installed = std::move(translator);
    return true;
}

} // namespace vitrano
